#pragma once

#include "receivables/UnitRelREmiQui.h"

// "Relatório de C/C - Cliente": the statement in a strip about 96 mm wide, for
// a roll printer; the same rows as the page layout.
struct TFormRelREmiQui40 : RelatorioExtrato {
    explicit TFormRelREmiQui40(std::shared_ptr<const report::ReportSource> linhas);
};
