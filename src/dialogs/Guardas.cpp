#include "dialogs/Guardas.h"

#include "core/Globais.h"
#include "core/Rotinas.h"
#include "core/uMensagem.h"
#include "dialogs/UnitAcessos.h"
#include "platform/ui/ModalRunner.h"

#include <QDialog>

namespace {

// True when a user answered the prompt; false when it was cancelled.
bool mostraPrompt() {
    TFormAcessos prompt;
    return exibeModal(prompt) == QDialog::Accepted;
}

bool temBit(int mascara, int bit) {
    return TemBit(mascara, bit) == QLatin1String("S");
}

bool decide(Guarda guarda, int bit) {
    switch (guarda) {
    case Guarda::Nenhuma:
        return true;
    case Guarda::SoMaster:
        return TipoOperador == QLatin1String("S");
    case Guarda::PromptMaster:
        TipoAutorizado = QStringLiteral("N");
        mostraPrompt();
        return TipoAutorizado == QLatin1String("S");
    case Guarda::BitProprioOuPrompt:
        if (temBit(ChaveOperador, bit))
            return true;
        [[fallthrough]];
    case Guarda::PromptBit:
        ChaveAutorizada = 0;
        mostraPrompt();
        return temBit(ChaveAutorizada, bit);
    case Guarda::PromptBitMantemChave:
        // A cancelled prompt falls back on the operator's own mask: the mask of
        // a supervisor who answered an earlier prompt was given for that action
        // only, and must not open this one for whoever sits at the keyboard.
        if (mostraPrompt())
            return temBit(ChaveAutorizada, bit);
        return temBit(ChaveOperador, bit);
    }
    return false;
}

} // namespace

bool passaGuarda(Guarda guarda, int bit) {
    const bool passa = decide(guarda, bit);
    // Whatever a prompt left, the next guard starts again from the logged
    // operator's own mask, as right after the login.
    ChaveAutorizada = ChaveOperador;
    if (passa)
        return true;
    recusaAcesso();
    return false;
}

void recusaAcesso() {
    Mensagem(QStringLiteral("ATENÇÃO"), kUsuarioNaoAutorizado, QStringLiteral("1"));
}
