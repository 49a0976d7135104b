/*
 * Lets the operator pick a picture file and stores it as a professional's photo in the photo
 * table. BotaoLocalizaClick reads the chosen file into m_imagem and shows it in the preview;
 * BotaoConfirmarClick fits it to kTamanhoFoto through fotoDe and hands it to grava, which encodes
 * it as a BMP and replaces every row of the key in one transaction. The key is whatever text sits
 * in EditChave, which the operator cannot type into or focus, so it has to be filled before the
 * dialog is shown.
 */
#include "registers/UnitCaptura.h"

#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/UnitOfWork.h"
#include "platform/db/Values.h"
#include "platform/system/DataFolder.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Pictogram.h"
#include "platform/ui/PictureView.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kIlegivel = QStringLiteral(
    "   A imagem escolhida nao pode ser usada: a foto do profissional nao foi alterada....   ");
const QSize kTamanhoPrevia(177, 165);

} // namespace

// The code is offset by 1000000 before formatting, so professional 42 is formatted from 1000042.
QString chaveDaFoto(qint64 codigoProfissional) {
    return values::formatNumber(QStringLiteral("000000"), double(codigoProfissional + 1000000));
}

TFormCaptura::TFormCaptura(QWidget* parent) : QDialog(parent) {
    montaTela();
}

void TFormCaptura::montaTela() {
    setWindowTitle(QStringLiteral("Captura Imagem"));
    setObjectName(QStringLiteral("FormCaptura"));
    setStyleSheet(QStringLiteral("#FormCaptura { background: #f5f2f6; }"
                                 "QLineEdit { padding: 3px 5px; }"
                                 "QPushButton { min-height: 28px; padding: 0 12px; }"));

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(14, 14, 14, 12);
    coluna->setSpacing(10);

    auto* linhaChave = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Codigo"), this);
    EditChave = new QLineEdit(this);
    EditChave->setReadOnly(true);
    // Without focus the read-only key is skipped by Tab.
    EditChave->setFocusPolicy(Qt::NoFocus);
    EditChave->setFixedWidth(90);
    linhaChave->addWidget(rotulo);
    linhaChave->addWidget(EditChave);
    linhaChave->addStretch();
    coluna->addLayout(linhaChave);

    auto* moldura = new QFrame(this);
    moldura->setStyleSheet(
        QStringLiteral("QFrame { background: white; border: 1px solid #c9bfcb; }"));
    auto* dentro = new QVBoxLayout(moldura);
    dentro->setContentsMargins(1, 1, 1, 1);
    Previa = new PictureView(moldura);
    Previa->setFixedSize(kTamanhoPrevia);
    dentro->addWidget(Previa);
    coluna->addWidget(moldura, 0, Qt::AlignHCenter);

    auto* botoes = new QHBoxLayout;
    BotaoLocaliza = new QPushButton(QStringLiteral("Localiza imagem"), this);
    BotaoLocaliza->setIcon(pictogram(Pictogram::Picture));
    BotaoConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    BotaoFechar = new QPushButton(QStringLiteral("Fechar"), this);
    botoes->addWidget(BotaoLocaliza);
    botoes->addStretch();
    botoes->addWidget(BotaoConfirmar);
    botoes->addWidget(BotaoFechar);
    coluna->addLayout(botoes);
    // As the default button, "Localiza imagem" answers Enter before any choice; once a picture is
    // read, the focus moves to "Confirmar".
    BotaoLocaliza->setDefault(true);

    connect(BotaoLocaliza, &QPushButton::clicked, this, &TFormCaptura::BotaoLocalizaClick);
    connect(BotaoConfirmar, &QPushButton::clicked, this, &TFormCaptura::BotaoConfirmarClick);
    connect(BotaoFechar, &QPushButton::clicked, this, &TFormCaptura::BotaoFecharClick);
}

QImage TFormCaptura::fotoDe(const QImage& imagem) {
    // The result is always exactly kTamanhoFoto in size, even for a null image, which gives a
    // blank white photo.
    QImage foto(kTamanhoFoto, QImage::Format_RGB32);
    foto.fill(Qt::white);
    if (imagem.isNull())
        return foto;
    // Unlike tamanhoDaFoto, scaled also enlarges a small picture. The picture fills one side, is
    // centred on the other, and the margins stay white.
    const QSize tamanho = imagem.size().scaled(kTamanhoFoto, Qt::KeepAspectRatio);
    QPainter pintor(&foto);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    pintor.drawImage(QRect(QPoint((kTamanhoFoto.width() - tamanho.width()) / 2,
                                  (kTamanhoFoto.height() - tamanho.height()) / 2),
                           tamanho),
                     imagem);
    return foto;
}

void TFormCaptura::BotaoLocalizaClick() {
    QFileDialog dialogo(this, QStringLiteral("Localiza imagem"));
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog, which speaks the program's language on every desktop.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setNameFilters({QStringLiteral("JPG (*.jpg *.jpeg)"), QStringLiteral("BMP (*.bmp)")});
    // Cancelling, or choosing no file, leaves m_imagem and the preview as they were.
    if (exibeModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    QImageReader leitor(dialogo.selectedFiles().constFirst());
    leitor.setAutoTransform(true);
    const QImage imagem = leitor.read();
    // An unreadable file is reported and also leaves any earlier choice in place.
    if (imagem.isNull()) {
        Mensagem(kAtencao, kIlegivel, QStringLiteral("1"));
        return;
    }
    m_imagem = imagem;
    Previa->setPixmap(QPixmap::fromImage(imagem));
    BotaoConfirmar->setFocus();
}

void TFormCaptura::BotaoConfirmarClick() {
    // With no picture chosen, "Confirmar" closes as accepted without touching the table.
    if (m_imagem.isNull()) {
        accept();
        return;
    }
    QString erro;
    // On failure the dialog stays open, so another picture or "Fechar" can follow.
    if (!grava(fotoDe(m_imagem), &erro)) {
        Mensagem(kAtencao,
                 QStringLiteral("   A foto não foi gravada; a anterior foi mantida:   \r\n") + erro,
                 QStringLiteral("1"));
        return;
    }
    accept();
}

bool TFormCaptura::grava(const QImage& foto, QString* erro) {
    // The photo is encoded once in memory; the same bytes go to the scratch file and to the FOTO
    // blob.
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    if (!foto.save(&buffer, "BMP")) {
        *erro = QStringLiteral("a imagem não pôde ser convertida em bitmap");
        return false;
    }
    // The scratch file of every capture, as installations have always had it.
    QFile rascunho(DataFolder::inSalao(QStringLiteral("temp.bmp")));
    // A scratch file that cannot be opened is passed over and does not change the result.
    if (rascunho.open(QIODevice::WriteOnly))
        rascunho.write(bitmap);

    const QString chave = EditChave->text().trimmed();
    Table& fotos = Tabela->TabFoto;
    try {
        runTransaction(LOGON->Fotos, [&] {
            try {
                // Every row of the key goes, older duplicates included: one picture per key.
                fotos.close();
                // Reopening reloads the rows, so locate searches the table's current contents.
                fotos.open();
                while (fotos.locate(QStringLiteral("CODIGO"), chave))
                    fotos.remove();
                fotos.append();
                fotos.fieldByName(QStringLiteral("CODIGO")).setString(chave);
                fotos.fieldByName(QStringLiteral("FOTO")).setBlob(bitmap);
                fotos.post();
            } catch (...) {
                // An append or edit that was started is cancelled, so the table does not stay in
                // edit, and the rethrow lets runTransaction see the failure.
                if (fotos.isEditing())
                    fotos.cancel();
                throw;
            }
        });
    } catch (const DatabaseError& e) {
        // The rows in memory may show what was rolled back.
        fotos.close();
        *erro = e.text();
        return false;
    }
    // The table is closed on success too, so it is not left open after the dialog.
    fotos.close();
    return true;
}

void TFormCaptura::BotaoFecharClick() {
    // Rejected: nothing is stored, whatever was chosen.
    reject();
}
