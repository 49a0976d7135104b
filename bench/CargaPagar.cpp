/*
 * Runs the "pagar" load: selling threads, a register thread saving client 1 and product 1, and two
 * payables register windows, each a child process of this same program, all on one database until
 * a shared time is up. rodaCargaComPagar prepares the salon, the titles and an open cash, starts
 * the two children with "janela-pagar", runs the threads through trabalhaAte, then reads each
 * child's one stdout line into an Estacao. janelaDePagar is the child side: it drives TFormCadDupX
 * and answers its dialogs. The run prints a table per workstation, counts titles settled twice,
 * and exits 1 on any refusal, error or double settlement.
 */
#include "CargaPagar.h"

#include "CargaDeFechamentos.h"
#include "cash/Caixa.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "payables/UnitCadDupX.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/ModalRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

// Titles PG00 to PG29; both windows draw among these few, so they keep meeting on the same rows.
constexpr int kTitulos = 30;

// Pads to two digits: 7 gives "PG07", 29 gives "PG29".
QString numeroDoTitulo(int n) {
    return QStringLiteral("PG%1").arg(n, 2, 10, QLatin1Char('0'));
}

// What one workstation met in the run.
struct Estacao {
    QString nome;
    int acoes = 0;
    int recusas = 0;
    // Error boxes and database errors, a failed connection included; with recusas it decides the
    // exit status.
    int caixas = 0;
    QList<double> tempos; // ms, each action
    QStringList textos;   // the first few things the operator read

    // Keeps only the first three texts; later ones are counted but not kept.
    void le(const QString& texto) {
        if (textos.size() < 3)
            textos << texto;
    }
};

// One supplier with code 10 and kTitulos titles of 100 each; the window types code 10 when it
// registers a new title.
void titulosDaCarga(Connection& conexao) {
    Query::run(conexao, QStringLiteral("INSERT INTO FORNECEDOR (ID, CODIGO, NOME) VALUES "
                                       "(GEN_ID(FORNECEDOR, 1), 10, 'DISTRIBUIDORA BELA LTDA')"));
    for (int n = 0; n < kTitulos; ++n)
        Query::run(conexao,
                   QStringLiteral("INSERT INTO PAGARQ (ID, DUPLICATA, CODIGO, NOME, EMISSAO, "
                                  "VENCIMENTO, VALOR, JUROS) VALUES (GEN_ID(PAGARQ, 1), :N, 10, "
                                  "'DISTRIBUIDORA BELA LTDA', '2026-03-01', '2026-03-31', 100, 0)"),
                   {{QStringLiteral("N"), numeroDoTitulo(n)}});
}

// Runs `trabalho` on a connection of its own until the deadline, timing each
// action; `trabalho` throws what the operator would read.
template <class Trabalho>
void trabalhaAte(const QString& banco, const QString& nome, const QDeadlineTimer& fim,
                 Estacao& estacao, QMutex& trava, Trabalho trabalho) {
    // A connection of its own per workstation; when it does not open, one error is counted and the
    // workstation does no action.
    Connection conexao(nome);
    conexao.setDatabase(banco);
    if (!conexao.connect()) {
        const QMutexLocker guarda(&trava);
        ++estacao.caixas;
        estacao.le(conexao.lastError());
        return;
    }
    // `fim` is the one deadline every thread shares, so all workstations stop together; `i`
    // numbers the actions.
    for (int i = 0; !fim.hasExpired(); ++i) {
        QElapsedTimer relogio;
        relogio.start();
        QString recusa;
        QString erro;
        try {
            trabalho(conexao, i);
        } catch (const VendaNaoGravada& e) {
            recusa = e.motivo();
        } catch (const DatabaseError& e) {
            erro = e.text();
        }
        // The time counts refused and failed actions too.
        const double ms = relogio.nsecsElapsed() / 1e6;
        // The lock guards only the bookkeeping; `trabalho` runs outside it, so workstations
        // contend only in the database.
        const QMutexLocker guarda(&trava);
        ++estacao.acoes;
        estacao.tempos << ms;
        if (!recusa.isEmpty()) {
            ++estacao.recusas;
            estacao.le(recusa);
        }
        if (!erro.isEmpty()) {
            ++estacao.caixas;
            estacao.le(erro);
        }
    }
}

// The register's save of one row, as the data-aware register posts it.
void salvaRegistro(Connection& conexao, const QString& tabela, const QString& codigo,
                   const QString& coluna, const QString& valor) {
    // Opens the table filtered to the row with that CODIGO, edits the column and posts it.
    Table registro(conexao, tabela);
    registro.setFilter(QStringLiteral("CODIGO = '%1'").arg(codigo));
    registro.setFiltered(true);
    registro.open();
    registro.edit();
    registro.fieldByName(coluna).setString(valor);
    registro.post();
}

} // namespace

// The child side; returns 1 when the database does not open, else prints six numbers on stdout:
// actions, refusals, error boxes, median ms, longest ms and questions answered.
int janelaDePagar(const QString& banco, double segundos, const QString& papel) {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The window reads these globals, so they are set before it is made and deleted only after it.
    LOGON = new TLOGON;
    LOGON->Logon.setDatabase(banco);
    if (!LOGON->Logon.connect()) {
        std::fprintf(stderr, "%s\n", qPrintable(LOGON->Logon.lastError()));
        return 1;
    }
    Tabela = new TTabela(*LOGON);
    Estacao r;
    int perguntas = 0;
    // Every modal dialog the window opens is answered here, so the loop never stops on one.
    defineRespondedorModal([&](QDialog& dialogo) {
        if (auto* m = qobject_cast<TFormMensagem*>(&dialogo)) {
            // The register's own questions are no refusal: settling again a
            // title the other workstation settled, "Não"; registering a new
            // number, "Sim".
            if (m->texto().endsWith(QStringLiteral("Baixar novamente?"))) {
                ++perguntas;
                m->BotaoNaoClick();
                return;
            }
            // The whole text is compared, exactly as the register writes it.
            if (m->texto() == QLatin1String("Dupolicata nao Localizada, Cadastra?")) {
                m->BotaoSimClick();
                return;
            }
            // Any other message is a refusal, dismissed with Ok, or with Sim when there is no Ok
            // button.
            ++r.recusas;
            r.le(m->texto());
            if (m->BotaoOk)
                m->BotaoOkClick();
            else
                m->BotaoSimClick();
            return;
        }
        // An ErrorBox counts as an error; every dialog but a TFormMensagem is accepted.
        if (auto* caixa = qobject_cast<ErrorBox*>(&dialogo)) {
            ++r.caixas;
            r.le(caixa->text());
        }
        dialogo.accept();
    });
    auto* janela = new TFormCadDupX;
    janela->show();
    // Fixed seeds, 7 for "juros" and 11 otherwise, so each role draws the same titles every run
    // while the two roles differ.
    QRandomGenerator sorte(papel == QLatin1String("juros") ? 7 : 11);
    const QDeadlineTimer fim(qint64(segundos * 1000));
    for (int i = 0; !fim.hasExpired(); ++i) {
        // DuplicataExit loads the typed title as leaving the field would.
        janela->EditDuplicata->setText(numeroDoTitulo(int(sorte.bounded(kTitulos))));
        janela->DuplicataExit();
        // Started after the load, so the time covers the edit and the confirmation.
        QElapsedTimer relogio;
        relogio.start();
        // 100 to 99998 cents in Brazilian form: 12345 gives 123.45, then "123,45".
        const QString centavos = QString::number(sorte.bounded(100, 99999) / 100.0, 'f', 2)
                                     .replace(QLatin1Char('.'), QLatin1Char(','));
        // "juros" only edits interest; the other role makes a new title when i ends in 9 (checked
        // first, so 29 is new), settles when i % 3 is 2 (2, 5, 8, 11) and else edits the value.
        if (papel == QLatin1String("juros")) {
            janela->EditJuros->setText(centavos);
        } else if (i % 10 == 9) {
            // A new title: the number lock the counter's ID draw shares.
            janela->EditDuplicata->setText(QStringLiteral("NV%1").arg(i));
            janela->DuplicataExit(); // not found: "S" registers it
            janela->EditCodigo->setText(QStringLiteral("10"));
            janela->EditValor->setText(centavos);
        } else if (i % 3 == 2) {
            janela->BaixarClick();
            // The settlement date is set after BaixarClick.
            janela->MaskBaixa->setDate(QDate(2026, 3, 14));
        } else {
            janela->EditValor->setText(centavos);
        }
        janela->ConfirmarClick();
        r.tempos << relogio.nsecsElapsed() / 1e6;
        ++r.acoes;
        // Lets the window's queued events run between actions.
        QCoreApplication::processEvents();
    }
    delete janela;
    // The 100th percentile is the longest action.
    std::printf("%d %d %d %.1f %.1f %d\n", r.acoes, r.recusas, r.caixas, percentil(r.tempos, 50),
                percentil(r.tempos, 100), perguntas);
    for (const QString& t : std::as_const(r.textos))
        std::fprintf(stderr, "  %s\n", qPrintable(t));
    delete Tabela;
    delete LOGON;
    return 0;
}

int rodaCargaComPagar(const QString& banco, double segundos, int vendedores) {
    {
        // Scoped so this connection closes before the workstations start.
        Connection conexao(QStringLiteral("preparo"));
        conexao.setDatabase(banco);
        if (!conexao.connect()) {
            std::fprintf(stderr, "%s\n", qPrintable(conexao.lastError()));
            return 1;
        }
        preparaSalaoDaCarga(conexao);
        titulosDaCarga(conexao);
        // One cash for the whole run; the sales book into it.
        if (abreCaixa(conexao, QDate(2026, 3, 14), 100).resultado != ResultadoCaixa::Feito) {
            std::fprintf(stderr, "o caixa não abriu\n");
            return 1;
        }
    }
    // The two payables registers, each a workstation (a process) of its own.
    QList<QProcess*> janelas;
    // The child gets an offscreen platform, so its window needs no display.
    for (const char* papel : {"juros", "valor"}) {
        auto* processo = new QProcess;
        processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        processo->setProcessEnvironment(ambiente);
        processo->start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("janela-pagar"), banco, QString::number(segundos),
                         QString::fromLatin1(papel)});
        janelas << processo;
    }

    QMutex trava;
    // Sized before any thread starts, so references to its elements stay valid; push_back comes
    // only after the join.
    std::vector<Estacao> estacoes(vendedores + 1);
    const QDeadlineTimer fim(qint64(segundos * 1000));
    std::vector<std::thread> threads;
    for (int n = 0; n < vendedores; ++n) {
        estacoes[n].nome = QStringLiteral("venda %1").arg(n + 1);
        threads.emplace_back([&, n] {
            // Sale numbers 1 + n * 1000000 + i keep the workstations apart while each makes fewer
            // than a million.
            trabalhaAte(banco, QStringLiteral("Venda%1").arg(n), fim, estacoes[n], trava,
                        [n](Connection& c, int i) { vendeNaCarga(c, 1 + n * 1000000 + i); });
        });
    }
    Estacao& cadastro = estacoes[vendedores];
    cadastro.nome = QStringLiteral("cadastro (cliente 1, produto 1)");
    threads.emplace_back([&] {
        trabalhaAte(
            banco, QStringLiteral("Cadastro"), fim, cadastro, trava, [](Connection& c, int i) {
                // Alternates the client's phone and the product's name, pausing 10 ms after each
                // save.
                if (i % 2 == 0)
                    salvaRegistro(c, QStringLiteral("CLIENTES"), QStringLiteral("1"),
                                  QStringLiteral("FONE"), QStringLiteral("3333-%1").arg(i % 10000));
                else
                    salvaRegistro(c, QStringLiteral("PRODUTOS"), QStringLiteral("1"),
                                  QStringLiteral("NOME"), QStringLiteral("PRODUTO 1 V%1").arg(i));
                QThread::msleep(10);
            });
    });
    for (std::thread& t : threads)
        t.join();
    for (const auto& [processo, papel] :
         {std::pair{janelas[0], "contas a pagar (juros)"},
          std::pair{janelas[1], "contas a pagar (valor, baixa, novo)"}}) {
        Estacao e;
        e.nome = QString::fromLatin1(papel);
        // Waits the run's length plus 60 s before reading what the child printed.
        processo->waitForFinished(int(segundos * 1000) + 60000);
        const QStringList contas =
            QString::fromUtf8(processo->readAllStandardOutput()).simplified().split(u' ');
        // Fewer than five numbers counts as one error; the sixth, the questions, is not read here.
        if (contas.size() < 5) {
            e.caixas = 1;
            e.le(QStringLiteral("a janela não terminou"));
        } else {
            e.acoes = contas[0].toInt();
            e.recusas = contas[1].toInt();
            e.caixas = contas[2].toInt();
            // The window's median and longest action stand for its times
            // (the nearest-rank median of the two is the first).
            e.tempos = {contas[3].toDouble(), contas[4].toDouble()};
        }
        estacoes.push_back(e);
        delete processo;
    }

    // Rates per minute: a 60 s run divides by 1.
    const double minutos = segundos / 60;
    std::printf("| workstation | actions | refusals/min | error boxes/min | median action | "
                "longest wait |\n|---|---|---|---|---|---|\n");
    bool limpo = true;
    for (const Estacao& e : estacoes) {
        std::printf("| %s | %d | %.1f | %.1f | %.0f ms | %.0f ms |\n", qPrintable(e.nome), e.acoes,
                    e.recusas / minutos, e.caixas / minutos, percentil(e.tempos, 50),
                    percentil(e.tempos, 100));
        for (const QString& t : e.textos)
            std::fprintf(stderr, "  %s: %s\n", qPrintable(e.nome), qPrintable(t));
        // Clean only when no workstation had a refusal or an error.
        limpo = limpo && e.recusas == 0 && e.caixas == 0;
    }
    Connection conexao(QStringLiteral("conferencia"));
    conexao.setDatabase(banco);
    // When this connection fails, the double-settlement count is skipped and does not affect the
    // result.
    if (conexao.connect()) {
        Query q(conexao);
        q.setSql(QStringLiteral("SELECT COUNT(*) AS N FROM (SELECT DUPLICATA FROM PAGFIC WHERE "
                                "DC = 'C' GROUP BY DUPLICATA HAVING COUNT(*) > 1)"));
        q.open();
        const int duasVezes = int(q.fieldByName(QStringLiteral("N")).asInteger());
        std::printf("\ntitles with two settlement rows: %d\n", duasVezes);
        limpo = limpo && duasVezes == 0;
    }
    return limpo ? 0 : 1;
}
