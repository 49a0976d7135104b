/*
 * Hands the barcode label's title, heading, boxes and settings file to AjusteLayout.
 */
#include "labels/UnitAjuEti1.h"

TFormAjuEti1::TFormAjuEti1(QWidget* parent)
    : AjusteLayout(QStringLiteral(".: Ajustar Etiqueta :."), QStringLiteral("Codigo de Barra "),
                   caixasEtiqueta1(), arquivoEtiqueta1(), parent) {}
