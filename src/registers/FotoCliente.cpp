/*
 * Turns a typed client code into the path of its photo file, works out the size a picture is
 * stored at, and reads or writes that photo. gravaFoto reads the source picture, scales it through
 * tamanhoDaFoto onto a white RGB canvas, makes the folder, then writes a JPEG through QSaveFile,
 * so the file in place is replaced only when the whole write commits. carregaFoto reads a photo
 * back with the same orientation handling as gravaFoto. No function keeps state between calls.
 */
#include "registers/FotoCliente.h"

#include "platform/db/Values.h"
#include "platform/system/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

QString arquivoDaFoto(const QString& codigo) {
    // Negative numbers are refused along with text that is no number, so a minus sign never
    // reaches the file name.
    const std::optional<qint64> numero = values::parseInteger(codigo);
    if (!numero || *numero < 0)
        return {};
    const QString pasta = DataFolder::resolve(DataFolder::salao(), QStringLiteral("imagens"));
    return DataFolder::resolve(pasta,
                               values::formatNumber(QStringLiteral("000000"), double(*numero)) +
                                   QStringLiteral(".jpg"));
}

QSize tamanhoDaFoto(const QSize& original) {
    if (original.isEmpty())
        return {};
    // Only a picture larger than the box in some direction shrinks; none is ever enlarged.
    if (original.width() <= kLarguraFoto && original.height() <= kAlturaFoto)
        return original;
    // The smaller of the two ratios makes both sides fit: 326x100 gives ratios 0.5 and 2.09, so
    // scale 0.5 and a stored size of 163x50.
    const double escala =
        std::min(double(kLarguraFoto) / original.width(), double(kAlturaFoto) / original.height());
    const auto lado = [escala](int medida) {
        // A very thin picture keeps at least one pixel on its short side, and the clamps below
        // stop rounding from passing the box by one.
        return std::max(1, int(std::lround(medida * escala)));
    };
    return {std::min(kLarguraFoto, lado(original.width())),
            std::min(kAlturaFoto, lado(original.height()))};
}

QImage carregaFoto(const QString& arquivo) {
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo))
        return {};
    QImageReader leitor(arquivo);
    // The reader applies the picture's orientation tag, so a photo taken sideways shows upright.
    leitor.setAutoTransform(true);
    return leitor.read();
}

bool gravaFoto(const QString& origem, const QString& destino, QString* erro) {
    const auto falha = [erro](const QString& texto) {
        if (erro)
            *erro = texto;
        return false;
    };

    QImageReader leitor(origem);
    leitor.setAutoTransform(true);
    const QImage imagem = leitor.read();
    if (imagem.isNull())
        return falha(leitor.errorString());

    // A JPEG has no transparency: what was transparent turns white, not black.
    const QSize tamanho = tamanhoDaFoto(imagem.size());
    QImage foto(tamanho, QImage::Format_RGB32);
    foto.fill(Qt::white);
    {
        // The painter lives only in this block, so painting is finished before the image is
        // written.
        QPainter pintor(&foto);
        pintor.setRenderHint(QPainter::SmoothPixmapTransform);
        pintor.drawImage(QRect(QPoint(0, 0), tamanho), imagem);
    }

    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(destino).absolutePath()))
        return falha(QStringLiteral("a pasta %1 não pode ser criada")
                         .arg(QFileInfo(destino).absolutePath()));
    // QSaveFile writes to a temporary file and replaces the destination only on commit;
    // cancelWriting drops that file, so a failed write leaves the old photo.
    QSaveFile arquivo(destino);
    if (!arquivo.open(QIODevice::WriteOnly))
        return falha(arquivo.errorString());
    QImageWriter escritor(&arquivo, "jpg");
    // JPEG quality 90 on Qt's 0 to 100 scale.
    escritor.setQuality(90);
    if (!escritor.write(foto)) {
        arquivo.cancelWriting();
        return falha(escritor.errorString());
    }
    if (!arquivo.commit())
        return falha(arquivo.errorString());
    return true;
}
