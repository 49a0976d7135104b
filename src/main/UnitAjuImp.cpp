/*
 * Shows read-only help on naming the printer ports, built from a fixed table of lines, with a
 * picture and the support label beside it. The constructor calls montaTela first, which creates
 * every widget. Only then does it fill Figura from figuraDaAjuda and LabelSuporte from the global
 * EmpresaSuporte. figuraDaAjuda uses the FiguraAjuda image when it can be read and falls back to a
 * drawn printer pictogram otherwise. "Retornar" only accepts the dialog; nothing is stored.
 */
#include "main/UnitAjuImp.h"

#include "core/Globais.h"
#include "platform/ui/Pictogram.h"
#include "platform/ui/PictureView.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One entry per shown line, joined with '\n' in montaTela; an empty string gives a blank line. The
// doubled backslashes are C escapes, so "\\\\nomedocomputador\\hp" shows with two leading
// backslashes and one before hp.
const char* const kAjuda[] = {
    "CONFIGURAÇÃO DA IMPRESSORA(S)",
    "",
    "-- Impressora Principal",
    "   Normalmente ligada na porta LPT1.",
    "",
    "-- Impressora Cozinha",
    "   Normalmente ligada na porta LPT2.",
    "",
    "Qualquer uma delas pode ser uma impressora da rede: nesse caso informe",
    "o endereço da impressora na rede em lugar da porta.",
    "",
    "- COMO CONFIGURAR A IMPRESSORA PELA USB ",
    "   1. No Painel de Controle, abra Impressoras.",
    "   2. Clique com o botão direito na impressora e escolha Compartilhamento.",
    "   3. Compartilhe a impressora com o nome HP.",
    "   4. Veja o nome do computador em Painel de Controle / Sistema /",
    "      Nome do computador.",
    "   5. Na configuração da impressora do programa, digite",
    "      \\\\nomedocomputador\\hp   no lugar de LPT1.",
    "",
    "- COMO TRABALHAR COM IMPRESSORA NA REDE",
    "   1. No computador onde a impressora está ligada, compartilhe-a",
    "      com o nome HP, como acima.",
    "   2. Nos demais computadores, informe na configuração da impressora",
    "      \\\\nomedocomputador\\hp   no lugar de LPT1, onde nomedocomputador",
    "      é o nome do computador que tem a impressora.",
};

// A missing or unreadable FiguraAjuda gives a null image, and then a 128-pixel printer pictogram
// with a question badge is used instead.
QPixmap figuraDaAjuda() {
    QImageReader leitor(FiguraAjuda);
    // Applies the orientation stored in the image file, so a rotated photo is shown upright.
    leitor.setAutoTransform(true);
    const QImage imagem = leitor.read();
    if (!imagem.isNull())
        return QPixmap::fromImage(imagem);
    return pictogramPixmap(Pictogram::Printer, 128, PictogramBadge::Question);
}

} // namespace

// montaTela must come first: Figura and LabelSuporte are null until it creates them.
TFormAjuImp::TFormAjuImp(QWidget* parent) : QDialog(parent) {
    montaTela();
    Figura->setPixmap(figuraDaAjuda());
    LabelSuporte->setText(EmpresaSuporte);
    // Focus starts on the button, not in the long text, so the button takes the first key.
    BotaoRetornar->setFocus();
}

void TFormAjuImp::montaTela() {
    setWindowTitle(QStringLiteral("Ajuda na Configuração da Impressora"));
    // The style sheet's #FormAjuImp selector matches this name; without it the background rule
    // would match nothing.
    setObjectName(QStringLiteral("FormAjuImp"));
    setStyleSheet(QStringLiteral("#FormAjuImp { background: #f6f4f7; }"
                                 "QPushButton { min-height: 28px; padding: 0 14px; }"));

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(16, 16, 16, 12);
    coluna->setSpacing(10);

    auto* corpo = new QHBoxLayout;
    corpo->setSpacing(14);
    coluna->addLayout(corpo);

    Texto = new QPlainTextEdit(this);
    Texto->setReadOnly(true);
    // Keeps each numbered step and each network path on one line; lines wider than the box scroll
    // sideways instead of breaking.
    Texto->setLineWrapMode(QPlainTextEdit::NoWrap);
    QStringList linhas;
    for (const char* linha : kAjuda)
        linhas << QString::fromUtf8(linha);
    Texto->setPlainText(linhas.join(QLatin1Char('\n')));
    Texto->setMinimumSize(520, 340);
    // Stretch 1 gives the text all the extra width, while the side column keeps its own size.
    corpo->addWidget(Texto, 1);

    auto* lado = new QVBoxLayout;
    Figura = new PictureView(this);
    Figura->setStretchSmall(false);
    // A fixed 160 by 160 box, so the 128-pixel fallback pictogram and a read image take the same
    // space.
    Figura->setFixedSize(160, 160);
    lado->addWidget(Figura);
    LabelSuporte = new QLabel(this);
    LabelSuporte->setAlignment(Qt::AlignCenter);
    LabelSuporte->setWordWrap(true);
    LabelSuporte->setStyleSheet(QStringLiteral("font-weight: bold; color: #5b2756;"));
    lado->addWidget(LabelSuporte);
    // Pushes the picture and the support label to the top of the side column.
    lado->addStretch();
    corpo->addLayout(lado);

    auto* rodape = new QHBoxLayout;
    // The stretch before the button puts "Retornar" at the right.
    rodape->addStretch();
    BotaoRetornar = new QPushButton(QStringLiteral("Retornar"), this);
    rodape->addWidget(BotaoRetornar);
    coluna->addLayout(rodape);

    connect(BotaoRetornar, &QPushButton::clicked, this, &TFormAjuImp::BotaoRetornarClick);
}

void TFormAjuImp::BotaoRetornarClick() {
    accept();
}
