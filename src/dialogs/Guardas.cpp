#include "dialogs/Guardas.h"

#include "core/Globais.h"
#include "core/Rotinas.h"
#include "core/uMensagem.h"
#include "dialogs/UnitAcessos.h"
#include "platform/ui/ModalRunner.h"

namespace {

void mostraPrompt() {
    TFormAcessos prompt;
    exibeModal(prompt);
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
        [[fallthrough]];
    case Guarda::PromptBitMantemChave:
        mostraPrompt();
        return temBit(ChaveAutorizada, bit);
    }
    return false;
}

} // namespace

bool passaGuarda(Guarda guarda, int bit) {
    if (decide(guarda, bit))
        return true;
    recusaAcesso();
    return false;
}

void recusaAcesso() {
    Mensagem(QStringLiteral("ATENÇÃO"), kUsuarioNaoAutorizado, QStringLiteral("1"));
}
