#include "app/Inicio.h"

#include "cash/UnitAbrFec.h"
#include "cash/UnitCancel.h"
#include "cash/UnitFecha.h"
#include "cash/UnitRECUPOM.h"
#include "cash/UnitVenDia.h"
#include "core/uMensagem.h"
#include "counter/UnitBalcao.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "dialogs/UnitErro.h"
#include "main/UnitEmpresa.h"
#include "main/UnitLimpa.h"
#include "main/UnitManSen.h"
#include "main/UnitPrincipal.h"
#include "main/UnitSetuprede.h"
#include "platform/db/Connection.h"
#include "platform/system/DataFolder.h"
#include "platform/system/ProgramEnd.h"
#include "platform/system/SingleInstance.h"
#include "platform/ui/ModalRunner.h"
#include "registers/UnitCliente.h"
#include "registers/UnitFPaga.h"
#include "registers/UnitKit.h"
#include "registers/UnitProd.h"
#include "registers/UnitTipos.h"
#include "registers/UnitVendedor.h"
#include "registers/Unitforne.h"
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

#include <QApplication>
#include <QLocale>
#include <QMainWindow>
#include <QMetaObject>

#include <memory>

namespace {

// Held until the program ends; a second copy finds it taken.
std::unique_ptr<SingleInstance> g_instancia;
std::unique_ptr<QMainWindow> g_janela;

// The ribbon's opener of a window that is only created and shown modally.
template <class Janela> void abreModalPeloNome(const QString& nome) {
    TFormPrincipal::defineAbertura(nome, [] {
        Janela janela;
        exibeModal(janela);
    });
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

    // Expenses, people listings, mailing labels, return schedule and e-mail
    // lists. The expenses show only with the open cash's number read.
    TFormPrincipal::defineAbertura(QStringLiteral("TFormDesp"), [] {
        TFormDesp janela;
        if (janela.caixaLido())
            exibeModal(janela);
    });
    abreModalPeloNome<TFormRelDesp>(QStringLiteral("TFormRelDesp"));
    abreModalPeloNome<TFormMalaDir>(QStringLiteral("TFormMalaDir"));
    abreModalPeloNome<TFormVisHisto>(QStringLiteral("TFormVisHisto"));
    abreModalPeloNome<TFormHistEtiq>(QStringLiteral("TFormHistEtiq"));
    abreModalPeloNome<TFormHistemail>(QStringLiteral("TFormHistemail"));
    abreModalPeloNome<TFormEmails>(QStringLiteral("TFormEmails"));
    abreModalPeloNome<TFormRelCli>(QStringLiteral("TFormRelCli"));
    abreModalPeloNome<TFormRelFor>(QStringLiteral("TFormRelFor"));
    abreModalPeloNome<TFormAniv>(QStringLiteral("TFormAniv"));
    abreModalPeloNome<TFormRetornam>(QStringLiteral("TFormRetornam"));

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
