#!/usr/bin/env python3
"""Writes a cursor theme whose every cursor is one transparent pixel.

sway's headless output draws the pointer into the picture itself (there is no cursor plane),
so grim's pixels show the arrow wherever the pointer rests: a face under the pointer could never
equal its reference. With this theme as the "default" theme on XCURSOR_PATH, sway and the
programs (Qt loads its cursors through libwayland-cursor) find only invisible cursors, and the
pictures show what the windows painted, as a screen grab on X does.

Usage: invisible_cursor.py ICONS_FOLDER   (then XCURSOR_PATH=ICONS_FOLDER XCURSOR_THEME=default)
"""

import os
import struct
import sys

THEME = "default"
NOMINAL_SIZE = 24
# The names sway, wlroots and Qt ask for (X cursor names and their CSS aliases). A name that is
# missing would fall back to nothing visible as well; the list keeps the logs quiet.
NAMES = """
    left_ptr default arrow top_left_arrow left_arrow right_ptr
    hand1 hand2 pointer pointing_hand openhand closedhand grab grabbing dnd-move dnd-copy
    dnd-link dnd-none copy alias no-drop not-allowed forbidden crossed_circle
    xterm text ibeam vertical-text watch wait left_ptr_watch progress half-busy
    crosshair cross tcross cell fleur move size_all all-scroll help question_arrow whats_this
    context-menu zoom-in zoom-out split_h split_v col-resize row-resize
    sb_h_double_arrow sb_v_double_arrow size_hor size_ver h_double_arrow v_double_arrow
    ew-resize ns-resize nesw-resize nwse-resize size_bdiag size_fdiag
    n-resize s-resize e-resize w-resize ne-resize nw-resize se-resize sw-resize
    top_side bottom_side left_side right_side
    top_left_corner top_right_corner bottom_left_corner bottom_right_corner
""".split()

IMAGE_CHUNK = 0xFFFD0002


def transparent_cursor():
    """An Xcursor file with one 1x1 image of alpha 0."""
    header = struct.pack("<4sIII", b"Xcur", 16, 0x10000, 1)
    toc = struct.pack("<III", IMAGE_CHUNK, NOMINAL_SIZE, 16 + 12)
    image = struct.pack("<IIIIIIIII", 36, IMAGE_CHUNK, NOMINAL_SIZE, 1, 1, 1, 0, 0, 0)
    return header + toc + image + struct.pack("<I", 0)


def write_theme(icons):
    cursors = os.path.join(icons, THEME, "cursors")
    os.makedirs(cursors, exist_ok=True)
    with open(os.path.join(icons, THEME, "index.theme"), "w") as index:
        index.write("[Icon Theme]\nName=Invisible\nComment=Transparent cursors for tests\n")
    data = transparent_cursor()
    for name in NAMES:
        with open(os.path.join(cursors, name), "wb") as file:
            file.write(data)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    write_theme(sys.argv[1])
