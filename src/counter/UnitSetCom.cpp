#include "counter/UnitSetCom.h"

#include "core/Rotinas.h"
#include "core/uMensagem.h"
#include "counter/ConfiguracaoRecibo.h"
#include "platform/print/Printers.h"
#include "platform/system/SettingsFile.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QValidator>

namespace {

// The dark colour fills the frameless window's 5-pixel border and the header; the gray fills the
// body.
const QColor kVerdeEscuro(0, 64, 64);
const QColor kCinzaClaro(211, 211, 214);

// Lines 12 to 14 hold the item number of a port choice in these lists, which the
// window does not show; a number that names no item is written back as item 0.
const QStringList kPortas = {
    QStringLiteral("VI - Video (Visualiza)"),
    QStringLiteral("M1 - LPT1 Matricial (paralela)"),
    QStringLiteral("M2 - LPT2 Matricial (paralela)"),
    QStringLiteral("S1 - Serial COM1"),
    QStringLiteral("S2 - Serial COM2"),
    QStringLiteral("S3 - Serial COM3"),
    QStringLiteral("S4 - Serial COM4"),
    QStringLiteral("S5 - Serial COM5"),
    QStringLiteral("S6 - Serial COM6"),
    QStringLiteral("S7 - Serial COM7"),
    QStringLiteral("SU - USB (MiniImpressora)"),
};

int itensDaPorta(int linha) {
    return static_cast<int>(kPortas.size()) + (linha == 12 ? 1 : 0);
}

// The item a port list selects for a line: the number when it names an item,
// item 0 otherwise.
QString itemDaPorta(int linha, const QString& texto) {
    const int item = inteiroDoSetup(texto).value_or(0);
    return QString::number(item >= 0 && item < itensDaPorta(linha) ? item : 0);
}

// The "S/N" and drawer fields hold upper-case letters only as typed.
class Maiusculas : public QValidator {
public:
    using QValidator::QValidator;
    // Never rejects input: it only turns every edit to upper case, so a typed "s" is stored as
    // "S".
    State validate(QString& texto, int&) const override {
        texto = texto.toUpper();
        return Acceptable;
    }
};

QLabel* rotulo(const QString& texto, QWidget* pai) {
    return new QLabel(texto, pai);
}

QLineEdit* campo(QWidget* pai, int largura, bool maiusculas = false) {
    auto* edit = new QLineEdit(pai);
    edit->setFixedWidth(largura);
    if (maiusculas)
        edit->setValidator(new Maiusculas(edit));
    return edit;
}

} // namespace

TFormSetCom::TFormSetCom(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_linhas(padroesSetup()) {
    montaTela();
    carregaArquivo();
}

void TFormSetCom::montaTela() {
    setObjectName(QStringLiteral("FormSetCom"));
    setWindowTitle(QStringLiteral("Setup da Comanda"));
    // With no title bar, this fill shows through the 5-pixel margins set below as the window's
    // border.
    setAutoFillBackground(true);
    QPalette moldura = palette();
    moldura.setColor(QPalette::Window, kVerdeEscuro);
    setPalette(moldura);

    auto* corpo = new QWidget(this);
    corpo->setAutoFillBackground(true);
    QPalette cinza = corpo->palette();
    cinza.setColor(QPalette::Window, kCinzaClaro);
    corpo->setPalette(cinza);

    auto* cabecalho = new QLabel(QStringLiteral("Setup da Comanda"), corpo);
    cabecalho->setAlignment(Qt::AlignCenter);
    cabecalho->setMinimumHeight(41);
    cabecalho->setAutoFillBackground(true);
    QFont fonteCabecalho = cabecalho->font();
    fonteCabecalho.setPixelSize(20);
    fonteCabecalho.setBold(true);
    cabecalho->setFont(fonteCabecalho);
    QPalette teal = cabecalho->palette();
    teal.setColor(QPalette::Window, kVerdeEscuro);
    teal.setColor(QPalette::WindowText, Qt::white);
    cabecalho->setPalette(teal);

    // "| Configuração do Cupom / Pagamento "
    auto* grupoCupom = new QGroupBox(QStringLiteral("| Configuração do Cupom / Pagamento "), corpo);
    auto* grade = new QGridLayout(grupoCupom);
    grade->setColumnStretch(2, 1);

    ComboImpressora = new QComboBox(grupoCupom);
    ComboImpressora->setObjectName(QStringLiteral("ComboImpressora"));
    // Editable with NoInsert: a typed name is kept as edit text without joining the list, and
    // saving reads currentText.
    ComboImpressora->setEditable(true);
    ComboImpressora->setInsertPolicy(QComboBox::NoInsert);
    ComboImpressora->setMinimumWidth(300);
    grade->addWidget(rotulo(QStringLiteral("Tipo de Impressora -"), grupoCupom), 0, 0);
    grade->addWidget(ComboImpressora, 0, 1, 1, 2);

    ComboFonte = new QComboBox(grupoCupom);
    ComboFonte->setObjectName(QStringLiteral("ComboFonte"));
    ComboFonte->setEditable(true);
    ComboFonte->setInsertPolicy(QComboBox::NoInsert);
    ComboFonte->setFixedWidth(70);
    grade->addWidget(rotulo(QStringLiteral("Tamanho da fonte"), grupoCupom), 1, 0);
    grade->addWidget(ComboFonte, 1, 1);

    EditGaveta = campo(grupoCupom, 40, true);
    EditGaveta->setObjectName(QStringLiteral("EditGaveta"));
    grade->addWidget(rotulo(QStringLiteral("Utiliza Gaveta Confirme (S/N)"), grupoCupom), 2, 0);
    grade->addWidget(EditGaveta, 2, 1);

    EditAvanco = campo(grupoCupom, 70);
    EditAvanco->setObjectName(QStringLiteral("EditAvanco"));
    grade->addWidget(
        rotulo(QStringLiteral("Avanço do Papel  (numero de Linhas / Padrão 7 linhas) "),
               grupoCupom),
        3, 0);
    grade->addWidget(EditAvanco, 3, 1);

    EditImprimeCupom = campo(grupoCupom, 40, true);
    EditImprimeCupom->setObjectName(QStringLiteral("EditImprimeCupom"));
    auto* linhaCupom = new QHBoxLayout;
    linhaCupom->addWidget(EditImprimeCupom);
    linhaCupom->addWidget(rotulo(QStringLiteral("S/N"), grupoCupom));
    linhaCupom->addStretch(1);
    grade->addWidget(rotulo(QStringLiteral("Imprimir Cupom / Pagamento Serviço"), grupoCupom), 4,
                     0);
    grade->addLayout(linhaCupom, 4, 1, 1, 2);

    // "| Mensagem Cupom  |"
    auto* grupoMensagem = new QGroupBox(QStringLiteral("| Mensagem Cupom  |"), corpo);
    auto* mensagens = new QVBoxLayout(grupoMensagem);
    EditMensagem1 = new QLineEdit(grupoMensagem);
    EditMensagem1->setObjectName(QStringLiteral("EditMensagem1"));
    EditMensagem2 = new QLineEdit(grupoMensagem);
    EditMensagem2->setObjectName(QStringLiteral("EditMensagem2"));
    mensagens->addWidget(EditMensagem1);
    mensagens->addWidget(EditMensagem2);

    BotaoCancelar = new QPushButton(QStringLiteral("&A- Cancelar/retornar"), corpo);
    BotaoGravar = new QPushButton(QStringLiteral("&B- Confirmar/Gravar"), corpo);
    for (QPushButton* botao : {BotaoCancelar, BotaoGravar})
        botao->setMinimumSize(170, 36);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BotaoCancelar);
    botoes->addStretch(1);
    botoes->addWidget(BotaoGravar);

    auto* tela = new QVBoxLayout(corpo);
    tela->setContentsMargins(0, 0, 0, 10);
    tela->addWidget(cabecalho);
    auto* conteudo = new QVBoxLayout;
    conteudo->setContentsMargins(12, 6, 12, 0);
    conteudo->addWidget(grupoCupom);
    conteudo->addWidget(grupoMensagem);
    conteudo->addSpacing(6);
    conteudo->addLayout(botoes);
    tela->addLayout(conteudo);

    auto* moldura5 = new QVBoxLayout(this);
    moldura5->setContentsMargins(5, 5, 5, 5);
    moldura5->addWidget(corpo);

    // Enter moves through the fields in this order and ends on "Confirmar/Gravar".
    m_ordemEnter = {ComboImpressora,  ComboFonte,    EditGaveta,    EditAvanco,
                    EditImprimeCupom, EditMensagem1, EditMensagem2, BotaoGravar};
    // The loop stops before the last entry, so BotaoGravar gets no filter and ends the Enter
    // chain. An editable combo's keys arrive at its line edit, so that edit is filtered too.
    // setTabOrder makes Tab follow the same order.
    for (int i = 0; i + 1 < m_ordemEnter.size(); ++i) {
        QWidget* w = m_ordemEnter.at(i);
        w->installEventFilter(this);
        if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->lineEdit()->installEventFilter(this);
        setTabOrder(w, m_ordemEnter.at(i + 1));
    }
    // Enter on "Confirmar/Gravar" clicks it because it is auto-default; Cancel is not, so Enter
    // never cancels.
    BotaoGravar->setAutoDefault(true);
    BotaoCancelar->setAutoDefault(false);

    connect(EditImprimeCupom, &QLineEdit::editingFinished, this,
            &TFormSetCom::EditImprimeCupomExit);
    connect(BotaoGravar, &QPushButton::clicked, this, &TFormSetCom::BotaoGravarClick);
    connect(BotaoCancelar, &QPushButton::clicked, this, &TFormSetCom::BotaoCancelarClick);
}

void TFormSetCom::carregaArquivo() {
    SettingsFile arquivo(arquivoSetup());
    // The loop indexes m_linhas up to kLinhasSetup - 1, so the defaults list must hold at least
    // that many lines.
    if (arquivo.read()) {
        // A short file: the lines it lacks read as empty.
        for (int i = 0; i < kLinhasSetup; ++i)
            m_linhas[i] = arquivo.lineOr(i, QString());
    }

    ComboImpressora->addItems(Printers::installedNames());
    ComboImpressora->addItem(QStringLiteral("Nao Imprimir"));
    ComboImpressora->addItem(QStringLiteral("Visualizar"));
    ComboImpressora->setEditText(m_linhas.at(15));
    // Sizes 5 to 14 are offered; a size typed in is still saved as written.
    for (int tamanho = 5; tamanho <= 14; ++tamanho)
        ComboFonte->addItem(QString::number(tamanho));
    ComboFonte->setEditText(m_linhas.at(19));

    EditImprimeCupom->setText(m_linhas.at(6));
    EditAvanco->setText(m_linhas.at(9));
    EditMensagem1->setText(m_linhas.at(10));
    EditMensagem2->setText(m_linhas.at(11));
    EditGaveta->setText(m_linhas.at(18));
}

bool TFormSetCom::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            QWidget* w = qobject_cast<QWidget*>(objeto);
            // A combo's typing happens in its line edit: the combo is the field.
            if (w && qobject_cast<QComboBox*>(w->parentWidget()))
                w = w->parentWidget();
            // Only widgets in the chain are moved on. Any other Enter, including one on the last
            // entry, goes on to the default handling.
            const qsizetype i = m_ordemEnter.indexOf(w);
            if (i >= 0 && i + 1 < m_ordemEnter.size()) {
                m_ordemEnter.at(i + 1)->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFormSetCom::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Centred after the base show, when the window's size is final, and focus goes to the first
    // field of the chain.
    if (const QScreen* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    ComboImpressora->setFocus();
}

void TFormSetCom::EditImprimeCupomExit() {
    // Anything but "N", including an empty field, becomes "S".
    if (EditImprimeCupom->text() != QStringLiteral("N"))
        EditImprimeCupom->setText(QStringLiteral("S"));
}

QStringList TFormSetCom::linhasParaGravar() const {
    // Starts from a copy of m_linhas, so lines the window does not show are written back as they
    // were read.
    QStringList linhas = m_linhas;
    linhas[6] = EditImprimeCupom->text();
    linhas[9] = EditAvanco->text();
    linhas[10] = EditMensagem1->text();
    linhas[11] = EditMensagem2->text();
    // The hidden port lines are checked on every save; an out-of-range item number is written as
    // "0".
    for (int linha = 12; linha <= 14; ++linha)
        linhas[linha] = itemDaPorta(linha, linhas.at(linha));
    linhas[15] = ComboImpressora->currentText();
    linhas[18] = EditGaveta->text();
    linhas[19] = ComboFonte->currentText();
    return linhas;
}

void TFormSetCom::BotaoGravarClick() {
    // An advance that is no integer becomes the default of 7 lines; it is written into the field,
    // so the file gets it too.
    if (!inteiroDoSetup(EditAvanco->text()))
        EditAvanco->setText(QStringLiteral("7"));
    for (int linha : {1, 2}) {
        if (ValidaNumero(m_linhas.at(linha)) != QStringLiteral("S"))
            m_linhas[linha] = QStringLiteral("0");
    }

    SettingsFile arquivo(arquivoSetup());
    arquivo.setLines(linhasParaGravar());
    if (!arquivo.write()) {
        // Nothing was replaced: the window stays open with what was typed.
        Mensagem(QStringLiteral("ATENÇÃO"),
                 QStringLiteral("Não foi possível gravar a configuração do cupom.\n") +
                     arquivo.errorString(),
                 QStringLiteral("1"), QStringLiteral("ALERTA"));
        return;
    }
    accept();
}

void TFormSetCom::BotaoCancelarClick() {
    // Closes as rejected without writing anything.
    reject();
}
