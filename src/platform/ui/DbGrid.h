#pragma once

#include "platform/ui/DatasetModel.h"

#include <QTableView>

// A grid over a dataset that follows its current row both ways: the dataset's
// moves select the row in the grid, and a row chosen in the grid (click, keys)
// becomes the dataset's current row. Read-only unless setReadOnly(false).
// A table whose rows are read at first use (Table after open or a change of
// filter) is read when bound; later the grid asks for the read and shows the
// rows once the event loop has run it. A dataset read a page at a time reads
// the next page as the grid scrolls to its end, and the page before when it
// is scrolled to its top or Up is pressed on its first row.
//
//   DbGrid grade;
//   grade.setDataset(Tabela->TabCabMesa);
//   grade.addColumn("MESA", "SERV,");
//   grade.addColumn("NomeCliente", "CLIENTE");
class DbGrid : public QTableView {
    Q_OBJECT
public:
    explicit DbGrid(QWidget* parent = nullptr);

    void setDataset(Dataset& dataset);
    Dataset* dataset() const { return m_model ? m_model->dataset() : nullptr; }
    DatasetModel* datasetModel() const { return m_model; }
    void addColumn(const QString& fieldName, const QString& title = {});
    void setReadOnly(bool readOnly);

signals:
    // Enter pressed in the grid (pickers close on it).
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void followDataset();
    void followView(const QModelIndex& current);
    void readRowsBefore();

    DatasetModel* m_model = nullptr;
    bool m_syncing = false;
    bool m_readOnly = true;
};
