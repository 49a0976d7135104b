/*
 * Hands the simple label's title, heading, boxes and settings file to AjusteLayout.
 */
#include "labels/UnitAjuEti2.h"

TFormAjuEti2::TFormAjuEti2(QWidget* parent)
    : AjusteLayout(QStringLiteral(".: Ajusta Etiqueta :."), QStringLiteral("Etiquetas Simples"),
                   caixasEtiqueta2(), arquivoEtiqueta2(), parent) {}
