#pragma once

#include <QImage>
#include <QString>

// The settings files the main window reads when the program starts. Each reader
// puts its values into the globals of core/Globais.h; a file changed while the
// program runs takes effect at the next start.

// templogo.ini, line 0: the full path of the picture in the middle of the main
// window (and of the login). Empty when the file is missing or empty.
QString caminhoImagemCentral();
// A picture file read as the main window and the login show it (turned upright as
// a camera took it); a null image for an empty path or a file that does not open.
QImage leImagem(const QString& caminho);
// Writes templogo.ini anew with the path as its only line.
bool gravaImagemCentral(const QString& caminho);

// PORTA.INI: port, speed, parity, data bits, stop bits and "S"/"N" for the serial
// barcode reader, into PortaSerial ... LeitorSerial. A missing file is written
// with the defaults "COM1", "2400", "0", "7", "1", "N"; a missing line takes
// its default.
void leConfiguracaoSerial();

// DMKSETUP.INI: printer port, printer kind and second port, into PortaImpressora,
// TipoImpressora and PortaImpressora2 (defaults "LPT1", "LPT1", "0" for a
// missing file or line), then the pitch commands ControleNormal and
// ControleCondensado for that kind of printer.
void leConfiguracaoImpressora();
