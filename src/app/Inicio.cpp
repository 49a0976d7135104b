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
#include "receivables/UnitCadDup.h"
#include "receivables/UnitRelBaixa.h"
#include "receivables/UnitRelEmi.h"
#include "receivables/UnitApura.h"
#include "receivables/UnitFecMes.h"
#include "receivables/UnitFicCli.h"
#include "receivables/UnitFicMovRec.h"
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
    TFormPrincipal::defineAbertura(QStringLiteral("TFormAbrFec"), [] {
        TFormAbrFec janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormVenda"), [] {
        TFormVenda janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormEmpresa"), [] {
        TFormEmpresa janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormManSen"), [] {
        TFormManSen janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormSetupRede"), [] {
        TFormSetupRede janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormLimpa"), [] {
        TFormLimpa janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormVendedor"), [] {
        TFormVendedor janela;
        exibeModal(janela);
    });

    TFormPrincipal::defineAbertura(QStringLiteral("TFormCliente"), [] {
        TFormCliente janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormForne"), [] {
        TFormForne janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormTipos"), [] {
        TFormTipos janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormFPaga"), [] {
        TFormFPaga janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormProd"), [] {
        TFormProd janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormKit"), [] {
        TFormKit janela;
        exibeModal(janela);
    });

    // The cash report, the sales of a cash and the cancel of a sale; the
    // counter opens the cash report and the receipt reprint too (behind its
    // own guards).
    const auto abreFecha = [] {
        TFormFecha janela;
        exibeModal(janela);
    };
    TFormPrincipal::defineAbertura(QStringLiteral("TFormFecha"), abreFecha);
    TFormBalcao::defineAbertura(QStringLiteral("TFormFecha"), abreFecha);
    TFormBalcao::defineAbertura(QStringLiteral("TFormReCupom"), [] {
        TFormReCupom janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormVenDia"), [] {
        TFormVenDia janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormCancel"), [] {
        TFormCancel janela;
        exibeModal(janela);
    });

    // The agenda, from the main window's ribbon and from the counter's.
    const auto abreAgenda = [] {
        TFormAgendaN janela;
        exibeModal(janela);
    };
    TFormPrincipal::defineAbertura(QStringLiteral("TFormAgendaN"), abreAgenda);
    TFormBalcao::defineAbertura(QStringLiteral("TFormAgendaN"), abreAgenda);

    // Product labels: the barcode labels from the ribbon, the simple labels
    // from a handler of the main window that no control calls.
    TFormPrincipal::defineAbertura(QStringLiteral("TFormEtiqueta"), [] {
        TFormEtiqueta janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormEtiqsimples"), [] {
        TFormEtiqsimples janela;
        exibeModal(janela);
    });

    // Accounts receivable: the client current account, the client statements
    // and the debtors listing.
    TFormPrincipal::defineAbertura(QStringLiteral("TFormCadDup"), [] {
        TFormCadDup janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelEmi"), [] {
        TFormRelEmi janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelBaixa"), [] {
        TFormRelBaixa janela;
        exibeModal(janela);
    });

    // The professionals' commissions and their debit and credit cards; the
    // couvert register has no button, only the main window's handler.
    TFormPrincipal::defineAbertura(QStringLiteral("TFormComissao"), [] {
        TFormComissao janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormCouver"), [] {
        TFormCouver janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormDebCreFunc"), [] {
        TFormDebCreFunc janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormValeFic"), [] {
        TFormValeFic janela;
        exibeModal(janela);
    });

    // The client cheques: no button, only the main window's handler.
    TFormPrincipal::defineAbertura(QStringLiteral("TFormContChe"), [] {
        TFormContChe janela;
        exibeModal(janela);
    });

    // Receivable listings, billing per cash period, the client movement sheet
    // (the counter opens it too) and the windows no ribbon button opens, which
    // the main window's handlers open behind a master prompt.
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelPag"), [] {
        TFormRelPag janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormFecMes"), [] {
        TFormFecMes janela;
        exibeModal(janela);
    });
    const auto abreFicCli = [] {
        TFormFicCli janela;
        exibeModal(janela);
    };
    TFormPrincipal::defineAbertura(QStringLiteral("TFormFicCli"), abreFicCli);
    TFormBalcao::defineAbertura(QStringLiteral("TFormFicCli"), abreFicCli);
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelPeriodo"), [] {
        TFormRelPeriodo janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelPorCli"), [] {
        TFormRelPorCli janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormApura"), [] {
        TFormApura janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormTipBaixa"), [] {
        TFormTipBaixa janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormFicMovRec"), [] {
        TFormFicMovRec janela;
        exibeModal(janela);
    });

    // The payable titles register (behind the ribbon's bit prompt) and the
    // payables listings.
    TFormPrincipal::defineAbertura(QStringLiteral("TFormCadDupX"), [] {
        TFormCadDupX janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormFicMovX"), [] {
        TFormFicMovX janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelBaixaX"), [] {
        TFormRelBaixaX janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelEmiX"), [] {
        TFormRelEmiX janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelPeriodoX"), [] {
        TFormRelPeriodoX janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelPorCliX"), [] {
        TFormRelPorCliX janela;
        exibeModal(janela);
    });

    // Stock entries and exits, the correction of ledger rows and the price
    // update (which the main window opens from a handler of its own).
    TFormPrincipal::defineAbertura(QStringLiteral("TFormMovEst"), [] {
        TFormMovEst janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormAltLan"), [] {
        TFormAltLan janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormAtuPreco"), [] {
        TFormAtuPreco janela;
        exibeModal(janela);
    });

    // The stock listings of the "Estoque" tab and the minimum-stock listing
    // (opened from a handler of the main window).
    TFormPrincipal::defineAbertura(QStringLiteral("TFormImpRap"), [] {
        TFormImpRap janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormFicMov2"), [] {
        TFormFicMov2 janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormListGeral"), [] {
        TFormListGeral janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormEntrada"), [] {
        TFormEntrada janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormRelSai"), [] {
        TFormRelSai janela;
        exibeModal(janela);
    });
    TFormPrincipal::defineAbertura(QStringLiteral("TFormEstMin"), [] {
        TFormEstMin janela;
        exibeModal(janela);
    });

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
