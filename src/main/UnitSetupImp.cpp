/*
 * Edits the ports of the main and kitchen printers and the main printer's kind. The constructor
 * fills the boxes from the printer globals, and montaTela builds the form. Confirming writes
 * DMKSETUP.INI in the root folder first and copies the values into the same globals only if the
 * write succeeded. A failed write leaves the globals and the dialog as they were.
 */
#include "main/UnitSetupImp.h"

#include "core/Globais.h"
#include "main/FaixaDeTitulo.h"
#include "main/UnitAjuImp.h"
#include "platform/system/DataFolder.h"
#include "platform/system/SettingsFile.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/UpperCaseEdit.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormSetupImp::TFormSetupImp(QWidget* parent) : QDialog(parent) {
    montaTela();
    // The boxes start with the values in use now, so confirming without edits rewrites the same
    // settings.
    EditPorta->setText(PortaImpressora);
    EditPorta2->setText(PortaImpressora2);
    // Only "0" is a dot-matrix printer here; the start-up default "LPT1" is not.
    (TipoImpressora == QLatin1String("0") ? OpcaoMatricial : OpcaoJatoDeTinta)->setChecked(true);
    EditPorta->setFocus();
}

void TFormSetupImp::montaTela() {
    setWindowTitle(QStringLiteral("Configuração da Impressora"));
    setObjectName(QStringLiteral("FormSetupImp"));
    setStyleSheet(estiloDeConfiguracao(objectName()));

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 12);
    coluna->setSpacing(10);

    auto* faixa = faixaDeTitulo(QStringLiteral("Porta de Comunicação da Impressora"), this, 18);
    coluna->addWidget(faixa);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(20, 0, 20, 0);
    corpo->setSpacing(8);
    coluna->addLayout(corpo);

    EditPorta = new QLineEdit(this);
    EditPorta->setToolTip(QStringLiteral("Se voce estiver usando Windows XP ou 2000\n"
                                         "é oprigatorio selecionar a porta de Impressão\n"
                                         "Ex: LPT1   porta local\n"
                                         "Ex: //servidor/epson   impressora rede\n"
                                         "Windows 95/98/ME não é necessario configurar"));
    EditPorta2 = new QLineEdit(this);
    // Both port boxes get the same upper-case input and width; the kitchen printer's box has no
    // tooltip.
    for (QLineEdit* edit : {EditPorta, EditPorta2}) {
        makeUpperCase(edit);
        edit->setMinimumWidth(260);
    }
    auto* portas = new QFormLayout;
    portas->setVerticalSpacing(8);
    portas->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    portas->addRow(QStringLiteral("Informe porta de comunicação /\nImpressora Principal"),
                   EditPorta);
    portas->addRow(QStringLiteral("Informe porta de comunicação /\nImpressora Cozinha"),
                   EditPorta2);
    corpo->addLayout(portas);

    auto* tipo = new QGroupBox(QStringLiteral("Tipo de Impressora"), this);
    tipo->setToolTip(QStringLiteral("Selecione se é Matricial ou Jato de Tinta sua Impressora"));
    auto* opcoes = new QHBoxLayout(tipo);
    OpcaoMatricial = new QRadioButton(QStringLiteral("Matricial"), tipo);
    OpcaoJatoDeTinta = new QRadioButton(QStringLiteral("Jato de tinta"), tipo);
    // The button group makes the two options exclusive; the constructor always checks one of them.
    auto* grupo = new QButtonGroup(tipo);
    grupo->addButton(OpcaoMatricial);
    grupo->addButton(OpcaoJatoDeTinta);
    opcoes->addWidget(OpcaoMatricial);
    opcoes->addWidget(OpcaoJatoDeTinta);
    opcoes->addStretch();
    corpo->addWidget(tipo);

    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(20, 4, 20, 0);
    BotaoConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    BotaoAjuda = new QPushButton(QStringLiteral("Ajuda"), this);
    botoes->addWidget(BotaoAjuda);
    botoes->addStretch();
    botoes->addWidget(BotaoConfirmar);
    coluna->addLayout(botoes);

    // Enter in either port box goes straight to "Confirmar", which skips the type options, so a
    // port can be typed and confirmed with one key.
    auto* enter = new EnterChain(this);
    enter->link(EditPorta, BotaoConfirmar);
    enter->link(EditPorta2, BotaoConfirmar);

    connect(BotaoConfirmar, &QPushButton::clicked, this, &TFormSetupImp::BotaoConfirmarClick);
    connect(BotaoAjuda, &QPushButton::clicked, this, &TFormSetupImp::BotaoAjudaClick);
}

void TFormSetupImp::BotaoConfirmarClick() {
    // The kind is stored as text: "1" for ink jet, "0" for dot matrix, and the constructor reads
    // "0" back as dot matrix.
    const QString tipo = OpcaoJatoDeTinta->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    SettingsFile arquivo(DataFolder::inRoot(QStringLiteral("DMKSETUP.INI")));
    // The file keeps three lines in this order: main port, kind, kitchen port. For example,
    // "LPT1", "0", "LPT2" for a dot-matrix main printer on LPT1.
    arquivo.setLines({EditPorta->text(), tipo, EditPorta2->text()});
    // On a failed write the error is shown and the method returns before any global changes, so
    // the program goes on with the old settings and the dialog stays open to retry.
    if (!arquivo.write()) {
        showErrorBox(arquivo.errorString());
        return;
    }
    // The globals are set only after the file was written, so memory never holds settings the file
    // lacks.
    TipoImpressora = tipo;
    PortaImpressora = EditPorta->text();
    PortaImpressora2 = EditPorta2->text();
    accept();
}

void TFormSetupImp::BotaoAjudaClick() {
    // The help dialog lives on the stack and runs modally, so this method returns only after it
    // closes.
    TFormAjuImp ajuda(this);
    exibeModal(ajuda);
}
