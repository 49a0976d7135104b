#include "app/Inicio.h"

#include "agenda/UnitAgendaN.h"
#include "cash/UnitAbrFec.h"
#include "cash/UnitCancel.h"
#include "cash/UnitContChe.h"
#include "cash/UnitFecha.h"
#include "cash/UnitRECUPOM.h"
#include "cash/UnitVenDia.h"
#include "core/uMensagem.h"
#include "counter/UnitBalcao.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "dialogs/UnitErro.h"
#include "labels/UnitEtiqSimples.h"
#include "labels/UnitEtiqueta.h"
#include "main/UnitEmpresa.h"
#include "main/UnitLimpa.h"
#include "main/UnitManSen.h"
#include "main/UnitPrincipal.h"
#include "main/UnitSetuprede.h"
#include "payables/UnitCadDupX.h"
#include "payables/UnitFicMovX.h"
#include "payables/UnitRelBaixaX.h"
#include "payables/UnitRelEmiX.h"
#include "payables/UnitRelPeriodoX.h"
#include "payables/UnitRelPorCliX.h"
#include "platform/db/Connection.h"
#include "platform/system/DataFolder.h"
#include "platform/system/ProgramEnd.h"
#include "platform/system/SingleInstance.h"
#include "platform/ui/ModalRunner.h"
#include "receivables/UnitApura.h"
#include "receivables/UnitCadDup.h"
#include "receivables/UnitFecMes.h"
#include "receivables/UnitFicCli.h"
#include "receivables/UnitFicMovRec.h"
#include "receivables/UnitRelBaixa.h"
#include "receivables/UnitRelEmi.h"
#include "receivables/UnitRelPag.h"
#include "receivables/UnitRelPeriodo.h"
#include "receivables/UnitRelPorCli.h"
#include "receivables/UnitTipBaixa.h"
#include "registers/UnitCliente.h"
#include "registers/UnitFPaga.h"
#include "registers/UnitKit.h"
#include "registers/UnitProd.h"
#include "registers/UnitTipos.h"
#include "registers/UnitVendedor.h"
#include "registers/Unitforne.h"
#include "stock/UnitAltLan.h"
#include "stock/UnitAtuPreco.h"
#include "stock/UnitEntrada.h"
#include "stock/UnitEstMin.h"
#include "stock/UnitFicMov2.h"
#include "stock/UnitImpRap.h"
#include "stock/UnitListGeral.h"
#include "stock/UnitMovEst.h"
#include "stock/UnitRelSai.h"
#include "stock/UnitVenda.h"
// Expenses, people listings, mailing labels, return schedule and e-mail lists.
#include "expenses/UnitDesp.h"
#include "expenses/UnitRelDesp.h"
#include "labels/UnitEmails.h"
#include "labels/UnitHistEmail.h"
#include "labels/UnitHistEtiq.h"
#include "labels/UnitMalaDir.h"
#include "labels/UnitVisHisto.h"
#include "listings/UnitAniv.h"
#include "listings/UnitRelCli.h"
#include "listings/UnitRelFor.h"
#include "listings/UnitRetornam.h"
// staff: commissions, couvert codes, the professionals' debits and credits
#include "staff/UnitComissao.h"
#include "staff/UnitCouver.h"
#include "staff/UnitDebCreFunc.h"
#include "staff/UnitValeFic.h"

#include <QApplication>
#include <QLocale>
#include <QMainWindow>
#include <QMetaObject>

#include <memory>

namespace {

// Held until the program ends; a second copy finds it taken.
std::unique_ptr<SingleInstance> g_instancia;
std::unique_ptr<QMainWindow> g_janela;

// The opener of a window that is only created, shown modally and destroyed.
template <class Janela> void abreModal() {
    Janela janela;
    exibeModal(janela);
}

} // namespace

QMainWindow* iniciaPrograma() {
    // Brazilian number and date formats whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

    g_instancia = std::make_unique<SingleInstance>(QStringLiteral("InstanciaIniciadaVelune25"),
                                                   DataFolder::root());
    if (!g_instancia->tryLock()) {
        g_instancia.reset();
        // The answer changes nothing: the second copy ends either way.
        Mensagem(QStringLiteral("ATENÇÃO"),
                 QStringLiteral("Ja existe uma copia do programa em execução."),
                 QStringLiteral("2"));
        encerraPrograma();
        return nullptr;
    }

    QApplication::setApplicationName(QStringLiteral("Velune 25 Plus"));

    LOGON = new TLOGON;
    LOGON->avisaFalhaNoServidor = mostraErroDeConexao;
    LOGON->DataModuleCreate();
    // A shutdown of the machine (SIGTERM) or Ctrl-C ends the program as its exit
    // button would, not only its database connections.
    onEngineSignalShutdown([] {
        QMetaObject::invokeMethod(
            qApp, [] { encerraPrograma(); }, Qt::QueuedConnection);
    });
    if (programaEncerrado())
        return nullptr;

    // The shared tables, all closed until a window opens them.
    Tabela = new TTabela(*LOGON);

    // The windows the ribbon opens, by class name (their guards are the ribbon's).
    TFormPrincipal::defineAbertura(QStringLiteral("TFormBalcao"), abreBalcao);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormAbrFec"), abreModal<TFormAbrFec>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormVenda"), abreModal<TFormVenda>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormEmpresa"), abreModal<TFormEmpresa>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormManSen"), abreModal<TFormManSen>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormSetupRede"), abreModal<TFormSetupRede>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormLimpa"), abreModal<TFormLimpa>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormVendedor"), abreModal<TFormVendedor>);

    TFormPrincipal::defineAbertura(QStringLiteral("TFormCliente"), abreModal<TFormCliente>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormForne"), abreModal<TFormForne>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormTipos"), abreModal<TFormTipos>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormFPaga"), abreModal<TFormFPaga>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormProd"), abreModal<TFormProd>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormKit"), abreModal<TFormKit>);

    // The cash report, the sales of a cash and the cancel of a sale; the
    // counter opens the cash report and the receipt reprint too (behind its
    // own guards).
    TFormPrincipal::defineAbertura(QStringLiteral("TFormFecha"), abreModal<TFormFecha>);
    TFormBalcao::defineAbertura(QStringLiteral("TFormFecha"), abreModal<TFormFecha>);
    TFormBalcao::defineAbertura(QStringLiteral("TFormReCupom"), abreModal<TFormReCupom>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormVenDia"), abreModal<TFormVenDia>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormCancel"), abreModal<TFormCancel>);

    // The agenda, from the main window's ribbon and from the counter's.
    TFormPrincipal::defineAbertura(QStringLiteral("TFormAgendaN"), abreModal<TFormAgendaN>);
    TFormBalcao::defineAbertura(QStringLiteral("TFormAgendaN"), abreModal<TFormAgendaN>);

    // Product labels: the barcode labels from the ribbon, the simple labels
    // from a handler of the main window that no control calls.
    TFormPrincipal::defineAbertura(QStringLiteral("TFormEtiqueta"), abreModal<TFormEtiqueta>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormEtiqsimples"), abreModal<TFormEtiqsimples>);

    // Accounts receivable: the client current account, the client statements
    // and the debtors listing.
    TFormPrincipal::defineAbertura(QStringLiteral("TFormCadDup"), abreModal<TFormCadDup>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelEmi"), abreModal<TFormRelEmi>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelBaixa"), abreModal<TFormRelBaixa>);

    // The professionals' commissions and their debit and credit cards; the
    // couvert register has no button, only the main window's handler.
    TFormPrincipal::defineAbertura(QStringLiteral("TFormComissao"), abreModal<TFormComissao>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormCouver"), abreModal<TFormCouver>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormDebCreFunc"), abreModal<TFormDebCreFunc>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormValeFic"), abreModal<TFormValeFic>);

    // The client cheques: no button, only the main window's handler.
    TFormPrincipal::defineAbertura(QStringLiteral("TFormContChe"), abreModal<TFormContChe>);

    // Receivable listings, billing per cash period, the client movement sheet
    // (the counter opens it too) and the windows no ribbon button opens, which
    // the main window's handlers open behind a master prompt.
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelPag"), abreModal<TFormRelPag>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormFecMes"), abreModal<TFormFecMes>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormFicCli"), abreModal<TFormFicCli>);
    TFormBalcao::defineAbertura(QStringLiteral("TFormFicCli"), abreModal<TFormFicCli>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelPeriodo"), abreModal<TFormRelPeriodo>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelPorCli"), abreModal<TFormRelPorCli>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormApura"), abreModal<TFormApura>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormTipBaixa"), abreModal<TFormTipBaixa>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormFicMovRec"), abreModal<TFormFicMovRec>);

    // The payable titles register (behind the ribbon's bit prompt) and the
    // payables listings.
    TFormPrincipal::defineAbertura(QStringLiteral("TFormCadDupX"), abreModal<TFormCadDupX>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormFicMovX"), abreModal<TFormFicMovX>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelBaixaX"), abreModal<TFormRelBaixaX>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelEmiX"), abreModal<TFormRelEmiX>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelPeriodoX"), abreModal<TFormRelPeriodoX>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelPorCliX"), abreModal<TFormRelPorCliX>);

    // Stock entries and exits, the correction of ledger rows and the price
    // update (which the main window opens from a handler of its own).
    TFormPrincipal::defineAbertura(QStringLiteral("TFormMovEst"), abreModal<TFormMovEst>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormAltLan"), abreModal<TFormAltLan>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormAtuPreco"), abreModal<TFormAtuPreco>);

    // The stock listings of the "Estoque" tab and the minimum-stock listing
    // (opened from a handler of the main window).
    TFormPrincipal::defineAbertura(QStringLiteral("TFormImpRap"), abreModal<TFormImpRap>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormFicMov2"), abreModal<TFormFicMov2>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormListGeral"), abreModal<TFormListGeral>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormEntrada"), abreModal<TFormEntrada>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelSai"), abreModal<TFormRelSai>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormEstMin"), abreModal<TFormEstMin>);

    // Expenses, people listings, mailing labels, return schedule and e-mail
    // lists. The expenses show only with the open cash's number read.
    TFormPrincipal::defineAbertura(QStringLiteral("TFormDesp"), [] {
        TFormDesp janela;
        if (janela.caixaLido())
            exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelDesp"), abreModal<TFormRelDesp>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormMalaDir"), abreModal<TFormMalaDir>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormVisHisto"), abreModal<TFormVisHisto>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormHistEtiq"), abreModal<TFormHistEtiq>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormHistemail"), abreModal<TFormHistemail>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormEmails"), abreModal<TFormEmails>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelCli"), abreModal<TFormRelCli>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelFor"), abreModal<TFormRelFor>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormAniv"), abreModal<TFormAniv>);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRetornam"), abreModal<TFormRetornam>);

    // Its creation brings the main database's schema up to date, reads the
    // settings files and shows the login.
    g_janela = std::make_unique<TFormPrincipal>();
    return g_janela.get();
}

void terminaPrograma() {
    g_janela.reset();
    delete Tabela;
    Tabela = nullptr;
    delete LOGON;
    LOGON = nullptr;
    g_instancia.reset();
}
