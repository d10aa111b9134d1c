// Draws the launcher's pictures: the main window's background, the mail banner, the logo of
// the About window and the application icon. Run it with the pictures directory as argument,
// and a second folder to have the icon drawn at the sizes of the hicolor icon theme as well:
//   make_pictures resources/pictures packaging/icons
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

const QString kLatinFace = QStringLiteral("DejaVu Sans");
const QString kChineseFace = QStringLiteral("WenQuanYi Micro Hei");
const QString kMailAddress = QStringLiteral("tovrin@example.com");

QFont face(const QString& family, double pixels, int weight) {
    QFont font(family);
    font.setPixelSize(static_cast<int>(pixels));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// A soft light-green wash with a few translucent bubbles and two waves along the bottom; the
// buttons (deep green candies) sit on the light middle part. Only the top-left 545 × 426
// pixels are seen, so the ornaments stay inside it.
QImage background() {
    QImage image(815, 446, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient wash(0, 0, 0, 446);
    wash.setColorAt(0.0, QColor(0xDF, 0xF3, 0xE4));
    wash.setColorAt(0.45, QColor(0xF6, 0xFB, 0xF4));
    wash.setColorAt(1.0, QColor(0xD5, 0xEE, 0xD8));
    p.fillRect(image.rect(), wash);

    // Light from the upper left.
    QRadialGradient glow(QPointF(120, 40), 360);
    glow.setColorAt(0.0, QColor(255, 255, 255, 170));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), glow);

    struct Bubble {
        qreal x, y, r;
        int alpha;
    };
    const Bubble bubbles[] = {{470, 70, 90, 38}, {40, 300, 70, 30},  {520, 250, 46, 34},
                              {300, 30, 26, 40}, {170, 395, 34, 28}, {700, 200, 120, 30}};
    for (const Bubble& b : bubbles) {
        QRadialGradient fill(QPointF(b.x - b.r / 3, b.y - b.r / 3), b.r * 1.3);
        fill.setColorAt(0.0, QColor(255, 255, 255, b.alpha + 40));
        fill.setColorAt(0.7, QColor(0x7C, 0xC8, 0x8C, b.alpha));
        fill.setColorAt(1.0, QColor(0x3E, 0xA0, 0x55, b.alpha / 2));
        p.setPen(QPen(QColor(255, 255, 255, 120), 1.2));
        p.setBrush(fill);
        p.drawEllipse(QPointF(b.x, b.y), b.r, b.r);
    }

    const auto wave = [&](qreal base, qreal amplitude, const QColor& top, const QColor& bottom) {
        QPainterPath path(QPointF(0, base));
        path.cubicTo(QPointF(180, base - amplitude), QPointF(360, base + amplitude),
                     QPointF(560, base - amplitude / 2));
        path.cubicTo(QPointF(680, base - amplitude), QPointF(760, base), QPointF(815, base));
        path.lineTo(815, 446);
        path.lineTo(0, 446);
        path.closeSubpath();
        QLinearGradient fill(0, base - amplitude, 0, 446);
        fill.setColorAt(0.0, top);
        fill.setColorAt(1.0, bottom);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(path);
    };
    // Pale, so that the deep green buttons standing on them keep their contrast.
    wave(360, 30, QColor(0xC4, 0xE8, 0xCC, 110), QColor(0xA8, 0xDC, 0xB4, 140));
    wave(394, 22, QColor(0xB2, 0xE0, 0xBD, 140), QColor(0x8C, 0xCB, 0x9B, 170));

    // The product's name in the free band above the buttons.
    p.setFont(face(kChineseFace, 26, 700));
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(QPointF(17, 44), QStringLiteral("Tovrin综合应用"));
    p.setPen(QColor(0x1F, 0x6E, 0x33));
    p.drawText(QPointF(16, 43), QStringLiteral("Tovrin综合应用"));
    p.setFont(face(kChineseFace, 12, 400));
    p.setPen(QColor(0x3C, 0x8A, 0x50));
    p.drawText(QPointF(222, 43), QStringLiteral("网页应用一点即开"));
    return image;
}

// The contact banner: a rounded green plate with a letter glyph and the mail address, drawn on
// the background that lies beneath it at the top right of the main window.
QImage mailBanner(const QImage& background) {
    QImage image = background.copy(344, 0, 202, 23).convertToFormat(QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate(1.5, 1.5, 198, 20);
    QLinearGradient fill(0, 0, 0, 23);
    fill.setColorAt(0.0, QColor(0x5C, 0xC0, 0x6E));
    fill.setColorAt(1.0, QColor(0x1E, 0x87, 0x36));
    p.setPen(QPen(QColor(0x16, 0x66, 0x29), 1));
    p.setBrush(fill);
    p.drawRoundedRect(plate, 10, 10);

    // Envelope.
    const QRectF letter(10, 6, 15, 11);
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(letter);
    p.drawLine(letter.topLeft(), letter.center() + QPointF(0, 1));
    p.drawLine(letter.topRight(), letter.center() + QPointF(0, 1));

    p.setFont(face(kLatinFace, 12, 600));
    p.setPen(Qt::white);
    p.drawText(QRectF(31, 0, 166, 23), Qt::AlignVCenter | Qt::AlignLeft, kMailAddress);
    return image;
}

// "Tovrin" in candy colours with a small "beta" badge, on the About window's white.
QImage logo() {
    QImage image(292, 75, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QColor colours[] = {QColor(0x1E, 0x9E, 0x3F), QColor(0x1F, 0x78, 0xD1),
                              QColor(0xF0, 0x8C, 0x00), QColor(0xE0, 0x3A, 0x3E),
                              QColor(0x8E, 0x44, 0xAD), QColor(0x16, 0xA0, 0x85)};
    const QString name = QStringLiteral("Tovrin");
    const QFont font = face(kLatinFace, 52, 800);
    const QFontMetricsF metrics(font);
    qreal x = 14;
    const qreal baseline = 60;
    for (int i = 0; i < name.size(); ++i) {
        const QString letter = name.mid(i, 1);
        QPainterPath glyph;
        glyph.addText(QPointF(x, baseline), font, letter);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawPath(glyph.translated(2, 2));  // soft shadow
        QLinearGradient shine(0, baseline - 44, 0, baseline);
        shine.setColorAt(0.0, colours[i].lighter(135));
        shine.setColorAt(1.0, colours[i]);
        p.setBrush(shine);
        p.setPen(QPen(colours[i].darker(125), 1));
        p.drawPath(glyph);
        x += metrics.horizontalAdvance(letter) + 1;
    }

    const QRectF badge(x + 6, 12, 50, 22);
    QLinearGradient badgeFill(0, badge.top(), 0, badge.bottom());
    badgeFill.setColorAt(0.0, QColor(0xFF, 0xA9, 0x3A));
    badgeFill.setColorAt(1.0, QColor(0xE8, 0x6A, 0x00));
    p.setPen(Qt::NoPen);
    p.setBrush(badgeFill);
    p.drawRoundedRect(badge, 11, 11);
    p.setFont(face(kLatinFace, 13, 700));
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, QStringLiteral("beta"));
    return image;
}

// A green candy tile with a white "T", drawn on a 64-unit grid scaled to `size` pixels.
QImage icon(int size = 64) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    const QRectF tile(2, 2, 60, 60);
    QLinearGradient fill(0, 2, 0, 62);
    fill.setColorAt(0.0, QColor(0x6E, 0xD6, 0x7E));
    fill.setColorAt(0.5, QColor(0x22, 0xA0, 0x3C));
    fill.setColorAt(1.0, QColor(0x0E, 0x70, 0x24));
    p.setPen(QPen(QColor(0x0B, 0x5A, 0x1D), 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(tile, 14, 14);

    QPainterPath gloss;
    gloss.addRoundedRect(QRectF(7, 5, 50, 24), 11, 11);
    QLinearGradient glossFill(0, 5, 0, 29);
    glossFill.setColorAt(0.0, QColor(255, 255, 255, 150));
    glossFill.setColorAt(1.0, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(glossFill);
    p.drawPath(gloss);

    p.setFont(face(kLatinFace, 42, 800));
    p.setPen(QColor(0, 0, 0, 60));
    p.drawText(tile.translated(1.5, 2), Qt::AlignCenter, QStringLiteral("T"));
    p.setPen(Qt::white);
    p.drawText(tile, Qt::AlignCenter, QStringLiteral("T"));
    return image;
}

bool save(const QImage& image, const QDir& dir, const char* name, const char* format) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!image.save(path, format, 92)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
    return true;
}

// hicolor/SIZExSIZE/apps/ID.png for the desktop's menus and task switchers.
bool saveThemeIcons(const QDir& dir) {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        if (!dir.mkpath(folder)) return false;
        const QByteArray name = (folder + QStringLiteral("/" TOVRIN_APP_ID ".png")).toUtf8();
        if (!save(icon(size), dir, name.constData(), "PNG")) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURES_DIRECTORY [ICONS_DIRECTORY]\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const QImage mainBackground = background();
    const bool ok = save(mainBackground, dir, "background.jpg", "JPEG") &&
                    save(mailBanner(mainBackground), dir, "mail_banner.jpg", "JPEG") &&
                    save(logo(), dir, "logo.jpg", "JPEG") && save(icon(), dir, "icon.png", "PNG");
    if (!ok) return 1;
    return argc == 3 && !saveThemeIcons(QDir(QString::fromLocal8Bit(argv[2]))) ? 1 : 0;
}
