#pragma once

#include <QString>

// The access guards that restricted windows stand behind. Every opener of a
// restricted window runs passaGuarda() with its kind (and rights bit) before it
// creates the window, and opens nothing when it answers false; the refusal has
// then been shown.
enum class Guarda {
    // Opens at once.
    Nenhuma,
    // Only a master operator (TipoOperador "S"); no prompt.
    SoMaster,
    // The supervisor prompt must be passed by a master user.
    PromptMaster,
    // The supervisor prompt must be passed by a user whose mask has the bit;
    // ChaveAutorizada is cleared first, so a cancelled prompt refuses.
    PromptBit,
    // As PromptBit, but ChaveAutorizada is not cleared: a cancelled prompt
    // leaves the operator's own mask to decide (the mask of the login; no
    // supervisor's mask outlives the guard it was given at).
    PromptBitMantemChave,
    // Opens at once when the operator's own mask has the bit; otherwise as
    // PromptBit.
    BitProprioOuPrompt,
};

// Runs the guard's steps (the prompt TFormAcessos where the kind asks for it).
// True: the window may open. False: the operator was told "     Usuario não
// autorizado      " and nothing is to open. `bit` is the rights bit (1, 2, 4,
// ..., 32) of the bit kinds; the other kinds ignore it. Afterwards
// ChaveAutorizada is the operator's own mask again, whatever a prompt set.
bool passaGuarda(Guarda guarda, int bit = 0);

// The refusal, for openers that decide by a rule of their own.
void recusaAcesso();

inline const QString kUsuarioNaoAutorizado = QStringLiteral("     Usuario não autorizado      ");
