#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The clients' photos: one JPEG file per client in <root>/salao/imagens,
// named by the client's code in six digits (client 42: 000042.jpg). The
// register reads and writes them; nothing else does.

// The largest photo kept, in pixels.
inline constexpr int kLarguraFoto = 163;
inline constexpr int kAlturaFoto = 209;

// The photo file of a code as typed ("42" and "000042" name the same file);
// empty when the text is no code.
QString arquivoDaFoto(const QString& codigo);

// The size a picture is stored at: scaled down to fit the photo box, keeping
// its proportions; a picture that fits already keeps its size.
QSize tamanhoDaFoto(const QSize& original);

// The photo in the file; a null image when the file is missing or unreadable.
QImage carregaFoto(const QString& arquivo);

// Makes the picture in `origem` the photo in `destino`: the picture is read and
// scaled first, written to a temporary file beside `destino`, and only then
// put in its place, so a picture that cannot be read or written leaves the
// old photo as it was. False, with the reason in `erro`, when nothing changed.
bool gravaFoto(const QString& origem, const QString& destino, QString* erro = nullptr);
