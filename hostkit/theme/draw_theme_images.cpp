// draw_theme_images DIR N...: writes DIR/N.png for each picture number, the
// button faces of the stand-in theme. Pictures come in threes (normal,
// hover, pressed) and each three shares a hue: 9-11 close, 33-35 select,
// 51-53 print, 201-203 statistics. Plain QImage painting, no display needed.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <cstdlib>

namespace {

int HueOf(int picture) {
  if (picture >= 201) return 30;   // statistics: amber
  if (picture >= 51) return 210;   // print: blue
  if (picture >= 33) return 120;   // select: green
  return 0;                        // close: red
}

// 0 normal, 1 hover, 2 pressed.
int StateOf(int picture) {
  static const int firsts[] = {9, 33, 51, 201};
  for (int first : firsts)
    if (picture >= first && picture < first + 3) return picture - first;
  return 0;
}

QImage Draw(int picture) {
  const int hue = HueOf(picture);
  const int state = StateOf(picture);
  QImage image(80, 24, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const int lightTop[] = {235, 250, 200};
  const int lightBottom[] = {190, 215, 165};
  QLinearGradient face(0, 0, 0, image.height());
  face.setColorAt(0, QColor::fromHsl(hue, 90, lightTop[state]));
  face.setColorAt(1, QColor::fromHsl(hue, 110, lightBottom[state]));
  if (state == 2) {
    face.setColorAt(0, QColor::fromHsl(hue, 110, lightBottom[state]));
    face.setColorAt(1, QColor::fromHsl(hue, 90, lightTop[state]));
  }
  QPainterPath outline;
  outline.addRoundedRect(QRectF(0.5, 0.5, image.width() - 1, image.height() - 1), 4, 4);
  p.fillPath(outline, face);
  p.setPen(QPen(QColor::fromHsl(hue, 80, state == 1 ? 120 : 100), 1));
  p.drawPath(outline);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: draw_theme_images DIR N...\n", stderr);
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "draw_theme_images: cannot create %s\n", argv[1]);
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    const int picture = std::atoi(argv[i]);
    const QString file = QDir(dir).filePath(QString::number(picture) + ".png");
    if (!Draw(picture).save(file, "PNG")) {
      std::fprintf(stderr, "draw_theme_images: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
