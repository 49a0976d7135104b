#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Etiquetas Codigo de Barra": product labels with barcodes for a range of
// codes, so many per product and per row, on Letter or A4 label sheets.
class TFormEtiqueta : public QDialog {
    Q_OBJECT
public:
    explicit TFormEtiqueta(QWidget* parent = nullptr);
    ~TFormEtiqueta() override;

    QLineEdit* Edit1 = nullptr;       // "Codigo"
    QLineEdit* Edit2 = nullptr;       // "a"
    QCheckBox* SemPreco = nullptr;    // "Não imprimir com o preço de venda /Marca"
    QComboBox* Copias = nullptr;      // "Opção de impressão"
    QButtonGroup* PorLinha = nullptr; // "| Etiqueta por linha |": id 1 to 4
    QLineEdit* Empresa = nullptr;     // "| Empresa |"
    QRadioButton* FolhaCarta = nullptr;
    QRadioButton* FolhaA4 = nullptr;
    QPushButton* BotaoConfirmar = nullptr;
    QPushButton* BotaoRetornar = nullptr;
    QPushButton* BotaoAjustar = nullptr;  // "Ajustar Etiqueta na folha"
    QPushButton* BotaoFormatar = nullptr; // "Formatar Pagina"

public slots:
    void ConfirmarClick();
    void AjustarClick();
    void FormatarClick();

private:
    void montaTela();
};
