# The Debian package, built by CPack (make package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovrin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tovrin平台")
set(CPACK_PACKAGE_CONTACT "Tovrin平台 <tovrin@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "launcher for web applications in one small window")
set(CPACK_PACKAGE_DESCRIPTION
  "Tovrin综合应用 is a small desktop launcher with 23 candy-style buttons that\n\
open mail, music, video, chat and web tools in its own browser window (Qt\n\
WebEngine) or in the desktop's browser.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_SOURCE_DIR}/build)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tovrin平台 <tovrin@example.com>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://blog.example.com/tovrin")
# The libraries the program and the engine module link against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What shlibdeps cannot see: Qt's platform plugins (xcb itself comes with libqt6gui6, which
# shlibdeps finds) and the X cursor library they load, Qt's Wayland platform plugin (without
# it a Wayland session runs the launcher through XWayland), Qt WebEngine's helper process, and
# the tool that hands addresses to the desktop's browser, and Qt's Chinese texts (dialogs, box
# buttons, the page's menu).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, libxcb-cursor0, qt6-wayland, libqt6webenginecore6-bin, xdg-utils, \
qt6-translations-l10n")
# A font for the Chinese captions.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk")
# The launcher's own files only: the candy button library installs as components of its own
# (CandyButton, CandyButtonQuick, CandyButtonDevelopment) and is not part of this package.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/")

include(CPack)
