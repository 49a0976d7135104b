/*
 * The base of the report dialogs. A subclass builds its form with the helpers here, which record
 * fields in creation order so Enter can chain through them on first show. imprime checks the
 * fields, then asks the subclass for rows (selecionaLinhas) and a report window (criaRelatorio),
 * and prints or previews according to the chosen option. executa turns each exception into the
 * message the dialog's error mode asks for. The table helpers record, for each dataset, whether
 * they opened, filtered or sorted it, and done and the destructor undo those changes.
 */
#include "core/DialogoRelatorio.h"

#include "core/Datas.h"
#include "core/ErroConversao.h"
#include "core/Globais.h"
#include "core/Numeros.h"
#include "core/uMensagem.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/Values.h"
#include "platform/report/PrintJob.h"
#include "platform/report/Progress.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <exception>
#include <optional>

namespace {

// Every row's caption and field share these widths, so the fields line up in one column.
constexpr int kLarguraRotulo = 110;
constexpr int kLarguraCampo = 96;

} // namespace

DialogoRelatorio::DialogoRelatorio(const QString& titulo, QWidget* parent) : QDialog(parent) {
    setWindowTitle(titulo);
    m_corpo = new QVBoxLayout(this);
    m_corpo->setSpacing(8);
    // The chain is created now but linked only on first show, once the subclass has made all its
    // fields.
    m_enter = new EnterChain(this);
}

DialogoRelatorio::~DialogoRelatorio() {
    // The destructor restores the tables without showing errors. After done has run, the list is
    // already empty and this does nothing.
    arrumaTabelas(false);
}

// ---------------------------------------------------------------- controls

QLabel* faixaCabecalho(const QString& texto, QWidget* pai) {
    // The coloured heading band that cabecalho adds at the top of the form.
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setAlignment(Qt::AlignCenter);
    rotulo->setStyleSheet(QStringLiteral("font-size: 13pt; font-weight: bold; color: white;"
                                         " background: #80397b; padding: 6px;"));
    return rotulo;
}

QLabel* DialogoRelatorio::cabecalho(const QString& texto) {
    QLabel* rotulo = faixaCabecalho(texto, this);
    m_corpo->addWidget(rotulo);
    return rotulo;
}

void DialogoRelatorio::linha(const QString& rotulo, std::initializer_list<QWidget*> controles) {
    auto* fila = new QHBoxLayout;
    auto* legenda = new QLabel(rotulo, this);
    legenda->setMinimumWidth(kLarguraRotulo);
    fila->addWidget(legenda);
    for (QWidget* controle : controles)
        fila->addWidget(controle);
    fila->addStretch();
    m_corpo->addLayout(fila);
}

DateEdit* DialogoRelatorio::campoData() {
    auto* campo = new DateEdit(this);
    campo->setFixedWidth(kLarguraCampo);
    // Date fields are kept for verifica, and the first one gets focus after a date error.
    m_datas.emplace_back(campo);
    registraCampo(campo);
    return campo;
}

QLineEdit* DialogoRelatorio::campoNumero(Numero regra) {
    // Number fields start at "0" and are kept with their rule, so verifica can reset a bad one.
    auto* campo = new QLineEdit(QStringLiteral("0"), this);
    campo->setFixedWidth(kLarguraCampo);
    m_numeros.emplace_back(campo, regra);
    registraCampo(campo);
    return campo;
}

QLineEdit* DialogoRelatorio::campoCaixa() {
    QLineEdit* campo = campoNumero(Numero::Inteiro);
    // Digits only, but an emptied edit is allowed. inteiro and verifica both treat it as 0.
    campo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), campo));
    return campo;
}

void DialogoRelatorio::registraCampo(QWidget* campo) {
    m_campos.emplace_back(campo);
}

void DialogoRelatorio::enterVaiAoImprimir(QWidget* controle) {
    m_paraImprimir.emplace_back(controle);
}

QGroupBox* DialogoRelatorio::grupoOpcao(const QString& titulo) {
    GrupoOpcao = new QGroupBox(titulo, this);
    auto* itens = new QVBoxLayout(GrupoOpcao);
    OpcaoImpressora = new QRadioButton(QStringLiteral("Impressora"), GrupoOpcao);
    OpcaoVideo = new QRadioButton(QStringLiteral("Video/Impressora"), GrupoOpcao);
    itens->addWidget(OpcaoImpressora);
    itens->addWidget(OpcaoVideo);
    m_opcoes = new QButtonGroup(this);
    m_opcoes->addButton(OpcaoImpressora, 0);
    m_opcoes->addButton(OpcaoVideo, 1);
    // Preview is the default. The button ids make option 0 the printer and option 1 the preview.
    OpcaoVideo->setChecked(true);
    m_corpo->addWidget(GrupoOpcao);
    return GrupoOpcao;
}

QProgressBar* DialogoRelatorio::barraProgresso() {
    Progresso = new QProgressBar(this);
    Progresso->setRange(0, 100);
    Progresso->setValue(0);
    m_corpo->addWidget(Progresso);
    return Progresso;
}

void DialogoRelatorio::botoes(const QString& retornar, const QString& imprimir) {
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    BotaoImprimir = new QPushButton(imprimir, this);
    BotaoRetornar = new QPushButton(retornar, this);
    fila->addWidget(BotaoImprimir);
    fila->addWidget(BotaoRetornar);
    // The stretch above the buttons keeps them at the bottom when the dialog grows.
    m_corpo->addStretch();
    m_corpo->addLayout(fila);
    connect(BotaoImprimir, &QPushButton::clicked, this, &DialogoRelatorio::imprime);
    // Retornar rejects, and reject goes through done, so the tables are restored on that path too.
    connect(BotaoRetornar, &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton* DialogoRelatorio::botaoSeletor(void (*abre)(QWidget*), QLineEdit* destino,
                                            Escolha escolha, std::function<void()> depois) {
    auto* botao = new QPushButton(QStringLiteral("..."), this);
    botao->setFixedWidth(32);
    // A selector button never takes focus, so it stays out of the typing flow between fields.
    botao->setFocusPolicy(Qt::NoFocus);
    connect(botao, &QPushButton::clicked, this, [this, abre, destino, escolha, depois] {
        try {
            abre(this);
            // The picker writes its choice into the shared CodigoEscolhido, which is read once the
            // picker returns.
            QString codigo = CodigoEscolhido;
            // In NumeroOuZero mode, any non-integer, including the empty code of a picker closed
            // without a choice, becomes "0".
            if (escolha == Escolha::NumeroOuZero && !values::parseInteger(codigo))
                codigo = QStringLiteral("0");
            destino->setText(codigo);
            if (depois)
                depois();
        } catch (const DatabaseError& erro) {
            showErrorBox(erro.text());
        }
    });
    return botao;
}

void DialogoRelatorio::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // The chain is linked after the base show, and only then, so fields a subclass added after its
    // constructor still take part.
    encadeiaEnter();
}

// Enter walks the fields in the order they were made, and from the last one
// goes to "&Imprimir".
void DialogoRelatorio::encadeiaEnter() {
    // showEvent runs every time the dialog is shown. The flag keeps the links from being made
    // twice.
    if (m_enterEncadeado)
        return;
    m_enterEncadeado = true;
    QWidget* anterior = nullptr;
    for (const QPointer<QWidget>& campo : m_campos) {
        // A field deleted since it was registered is skipped, and the chain joins its neighbours
        // instead.
        if (!campo)
            continue;
        if (anterior)
            m_enter->link(anterior, campo);
        anterior = campo;
    }
    if (anterior && BotaoImprimir)
        m_enter->link(anterior, BotaoImprimir);
    if (!BotaoImprimir)
        return;
    for (const QPointer<QWidget>& controle : m_paraImprimir) {
        if (controle)
            m_enter->link(controle, BotaoImprimir);
    }
    // The choices ("Opção" and the like) end the form too.
    for (QRadioButton* escolha : findChildren<QRadioButton*>())
        m_enter->link(escolha, BotaoImprimir);
}

int DialogoRelatorio::opcao() const {
    // -1 without an option group. imprime treats anything but 0 as a preview.
    return m_opcoes ? m_opcoes->checkedId() : -1;
}

void DialogoRelatorio::defineOpcao(int item) {
    // An id that no button has leaves the choice unchanged.
    if (m_opcoes && m_opcoes->button(item))
        m_opcoes->button(item)->setChecked(true);
}

// ---------------------------------------------------------------- values

QDate DialogoRelatorio::data(const DateEdit* campo) const {
    // An invalid date throws ErroConversao, which executa turns into a message.
    return converteData(campo->maskedText());
}

QString DialogoRelatorio::texto(const DateEdit* campo) const {
    return campo->maskedText();
}

qint64 DialogoRelatorio::inteiro(const QLineEdit* campo) const {
    // Text that is not an integer reads as 0.
    return values::parseInteger(campo->text()).value_or(0);
}

double DialogoRelatorio::real(const QLineEdit* campo) const {
    return leNumero(campo->text()).value_or(0.0);
}

QString DialogoRelatorio::periodo(const DateEdit* primeira, const DateEdit* ultima) const {
    return ::periodo(texto(primeira), texto(ultima));
}

// ---------------------------------------------------------------- the run

void DialogoRelatorio::verifica() {
    // A bad number is reset to "0" and the run goes on. A bad date throws, so the first invalid
    // date stops the run.
    for (const auto& [campo, regra] : m_numeros) {
        if (!campo)
            continue;
        const bool converte = regra == Numero::Inteiro
                                  ? values::parseInteger(campo->text()).has_value()
                                  : leNumero(campo->text()).has_value();
        if (!converte)
            campo->setText(QStringLiteral("0"));
    }
    for (const QPointer<DateEdit>& campo : m_datas) {
        if (campo)
            converteData(campo->maskedText());
    }
}

void DialogoRelatorio::imprime() {
    // The checks run before "&Imprimir" is disabled, so a bad field never leaves
    // the dialog unable to print.
    if (!executa([this] { verifica(); }))
        return;

    // The guard holds the button through a QPointer, so it only re-enables a button that still
    // exists.
    const QPointer<QPushButton> botao = BotaoImprimir;
    if (botao)
        botao->setEnabled(false);
    // The button is enabled again on every exit, after a failure, a refusal or a finished run.
    const auto reabilita = qScopeGuard([botao] {
        if (botao)
            botao->setEnabled(true);
    });

    bool saiu = false;
    const bool terminou = executa([&] {
        // The rows are selected before the window is made. The window is destroyed when the lambda
        // ends, after the printout or preview.
        std::unique_ptr<JanelaRelatorio> janela = criaRelatorio(selecionaLinhas());
        if (opcao() == 0) {
            saiu = report::print(janela->QuickRep1, this);
        } else {
            report::preview(janela->QuickRep1, janela->zoom, this);
            // A preview counts as a finished run, whatever is done in it.
            saiu = true;
        }
    });
    // A printout that found no printer has said so; the dialog stays for another choice.
    if (terminou && saiu && !m_ficaAberto)
        accept();
}

bool DialogoRelatorio::executa(const std::function<void()>& passo) {
    QString erro;
    try {
        passo();
        return true;
    } catch (const RecusaRelatorio&) {
        // A refusal ends the run with no message of its own.
        return false;
    } catch (const ErroConversao& e) {
        // In ErroNasDatas mode, a conversion error shows the date message with the error's text
        // and focuses the first date field. No other message follows.
        if (m_erros == Erros::ErroNasDatas) {
            Mensagem(QStringLiteral("ATENÇÃO"), QStringLiteral("Erro em uma das datas") + e.texto(),
                     QStringLiteral("1"));
            if (!m_datas.empty() && m_datas.front())
                m_datas.front()->setFocus();
            return false;
        }
        erro = e.texto();
    } catch (const DatabaseError& e) {
        erro = e.text();
    } catch (const std::exception& e) {
        erro = QString::fromLocal8Bit(e.what());
    }
    // MensagemDeDatas replaces every error's text with the fixed date message. The other modes
    // show the error text in the error box.
    if (m_erros == Erros::MensagemDeDatas)
        Mensagem(QStringLiteral("ATENÇÃO"),
                 QStringLiteral("|     Erro no relatório, verifique as datas     |"),
                 QStringLiteral("1"));
    else
        showErrorBox(erro);
    return false;
}

void DialogoRelatorio::mostraProgresso(int recNo, int recordCount) {
    // Without a bar nothing is shown. Runs of two rows or fewer skip it unless the dialog asked
    // for progress on few rows.
    if (!Progresso || (!m_progressoComPoucasLinhas && recordCount <= 2))
        return;
    report::showProgress(*Progresso, recNo, recordCount);
}

// ---------------------------------------------------------------- selection

DialogoRelatorio::Arrumacao& DialogoRelatorio::arrumacao(Dataset& tabela) {
    // One entry per dataset, found by address. Each caller uses the returned reference at once,
    // before another entry can be added.
    for (Arrumacao& a : m_arrumacoes)
        if (a.tabela == &tabela)
            return a;
    Arrumacao nova;
    nova.tabela = &tabela;
    m_arrumacoes.push_back(nova);
    return m_arrumacoes.back();
}

void DialogoRelatorio::abrePelaArrumacao(Dataset& tabela) {
    // A table that was already open is not recorded as opened, so closing the dialog leaves it
    // open.
    if (tabela.isOpen())
        return;
    tabela.open();
    arrumacao(tabela).abriu = true;
}

void DialogoRelatorio::abreTabela(Dataset& tabela) {
    abrePelaArrumacao(tabela);
}

std::shared_ptr<report::MemorySource> DialogoRelatorio::filtraTabela(Dataset& tabela,
                                                                     const QString& filtro) {
    aplicaFiltro(tabela, filtro);
    return linhasDe(tabela);
}

void DialogoRelatorio::aplicaFiltro(Dataset& tabela, const QString& filtro) {
    abrePelaArrumacao(tabela);
    // The filter is marked even when the table was open before, so closing the dialog always
    // switches it off.
    arrumacao(tabela).filtrou = true;
    // Filtering on an already filtered table re-selects once, with the new text.
    tabela.setFilter(filtro);
    tabela.setFiltered(true);
    tabela.first();
}

std::shared_ptr<report::MemorySource>
DialogoRelatorio::refazConsulta(Query& consulta, const QStringList& sql,
                                const QVariantMap& parametros) {
    // The query is closed before its SQL changes, and its old parameters are cleared so no stale
    // name stays bound. Reopening it records it as opened, so the dialog closes it at the end.
    consulta.close();
    consulta.setSql(sql.join(u'\n'));
    consulta.clearParams();
    consulta.setParams(parametros);
    abrePelaArrumacao(consulta);
    return linhasDe(consulta);
}

std::shared_ptr<report::MemorySource> DialogoRelatorio::copiaLinhas(
    Dataset& origem, MemTable& destino,
    const std::function<void(const Dataset& origem, MemTable& destino)>& copia, Avanco avanco) {
    abrePelaArrumacao(origem);
    if (destino.isOpen()) {
        // A destination that is already open is emptied and reused. A new one is created and
        // recorded, so it is closed at the end.
        destino.emptyTable();
    } else {
        destino.createDataset();
        arrumacao(destino).abriu = true;
    }
    // The rows go in as they come and are put in the row set's order once, at
    // the end: a row that took its place at each post moved every row after
    // it, and a year of titles is a hundred thousand rows. The sort is stable,
    // so rows of equal value keep the order they were copied in, as they did.
    const QString ordem = destino.sortFields();
    // Sorting is off while the rows go in. Setting the order back after the loop sorts them all at
    // once.
    destino.setSortFields(QString());
    {
        origem.disableControls();
        destino.disableControls();
        const auto reabilita = qScopeGuard([&] {
            destino.enableControls();
            origem.enableControls();
        });
        try {
            origem.first();
            // The count is taken after first(). With PorLinha the bar moves for each row, with
            // NoFim it moves once, after the last one.
            const int total = origem.recordCount();
            while (!origem.eof()) {
                copia(origem, destino);
                if (avanco == Avanco::PorLinha)
                    mostraProgresso(origem.recNo(), total);
                origem.next();
            }
            if (avanco == Avanco::NoFim)
                mostraProgresso(origem.recNo(), total);
        } catch (...) {
            // A row the error left half copied goes; the row set keeps its order.
            destino.cancel();
            try {
                destino.setSortFields(ordem);
            } catch (const DatabaseError&) {
                // The copy's own error is the one told.
            }
            throw;
        }
        destino.setSortFields(ordem);
    }
    // The report starts from the first row in the restored order.
    destino.first();
    return linhasDe(destino);
}

std::shared_ptr<report::MemorySource> DialogoRelatorio::tabelaInteira(Dataset& tabela,
                                                                      const QString& ordem) {
    abrePelaArrumacao(tabela);
    // An empty order leaves the table's current sort unchanged.
    if (!ordem.isEmpty())
        ordenaTabela(tabela, ordem);
    tabela.first();
    return linhasDe(tabela);
}

void DialogoRelatorio::ordenaTabela(Dataset& tabela, const QString& ordem) {
    Arrumacao& a = arrumacao(tabela);
    // The original order is saved only on the first sort, so later sorts still restore the order
    // the table had before the dialog.
    if (!a.ordenou) {
        a.ordemOriginal = tabela.sortFields();
        a.ordenou = true;
    }
    tabela.setSortFields(ordem);
}

// ---------------------------------------------------------------- closing

void DialogoRelatorio::done(int resultado) {
    // The tables are restored before the base closes the dialog, on accept and reject alike, with
    // errors shown.
    arrumaTabelas(true);
    QDialog::done(resultado);
}

void DialogoRelatorio::arrumaTabelas(bool mostraErros) {
    // The list is moved out and cleared, so a second call, such as the destructor's after done,
    // finds nothing left to undo.
    const std::vector<Arrumacao> arrumacoes = std::move(m_arrumacoes);
    m_arrumacoes.clear();
    // Entries are undone newest first, the reverse of the order they were recorded.
    for (auto it = arrumacoes.rbegin(); it != arrumacoes.rend(); ++it) {
        Dataset* tabela = it->tabela;
        if (!tabela)
            continue;
        try {
            // Closed first, so that switching the filter off reads nothing again.
            if (it->abriu)
                tabela->close();
            if (it->filtrou) {
                tabela->setFiltered(false);
                tabela->setFilter(QString());
            }
            // The sort order saved at the first sort is put back.
            if (it->ordenou)
                tabela->setSortFields(it->ordemOriginal);
        } catch (const DatabaseError& erro) {
            // Each table's error is caught on its own, so the remaining tables are still restored.
            // The destructor's call shows none of these errors.
            if (mostraErros)
                showErrorBox(erro.text());
        }
    }
}
