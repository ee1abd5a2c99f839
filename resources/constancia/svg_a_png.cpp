// svg_a_png <in.svg> <out.png> <width> <height>: draws an SVG picture at the
// given size on white and writes it as PNG (as a bitmap when the output's
// name ends in ".bmp"). Runs at build time on Qt's offscreen platform.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "uso: svg_a_png <entrada.svg> <salida.png> <ancho> <alto>\n");
        return 1;
    }
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "svg_a_png: no se pudo leer %s\n", argv[1]);
        return 2;
    }
    const int ancho = std::atoi(argv[3]);
    const int alto = std::atoi(argv[4]);
    if (ancho <= 0 || alto <= 0) return 1;
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    {
        QPainter p(&imagen);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&p);
    }
    const QString salida = QString::fromLocal8Bit(argv[2]);
    if (!imagen.save(salida, salida.endsWith(".bmp", Qt::CaseInsensitive) ? "BMP" : "PNG")) {
        std::fprintf(stderr, "svg_a_png: no se pudo escribir %s\n", argv[2]);
        return 3;
    }
    return 0;
}
