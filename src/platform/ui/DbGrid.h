#pragma once

#include "platform/ui/DatasetModel.h"

#include <QTableView>

#include <functional>

// A grid over a dataset that follows its current row both ways: the dataset's
// moves select the row in the grid, and a row chosen in the grid (click, keys)
// becomes the dataset's current row. Read-only unless setReadOnly(false).
// A table whose rows are read at first use (Table after open or a change of
// filter) is read when bound; later the grid asks for the read and shows the
// rows once the event loop has run it. A dataset read a page at a time reads
// the next page as the grid scrolls to its end, and the page before when it
// is scrolled to its top or Up is pressed on its first row. Tab and Shift+Tab
// leave the grid for the window's next or previous control; the arrows move
// inside it.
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
    // Ctrl+Del deletes the current row after `confirm` answers true (the
    // window's own question); off until a question is given. A delete the
    // database refuses shows the error box and leaves the row.
    void setDeleteQuestion(std::function<bool()> confirm) { m_confirmDelete = std::move(confirm); }
    void deleteCurrentRow();

    // Columns take the width their title and their rows need, one line each, and
    // share the grid's width: room left over goes to the text columns, and when
    // the rows need more than there is, the widest columns give way first (their
    // text then ends in "…"). Done again as rows arrive and the grid changes size.
    // On by default; a window that lays its columns out itself switches it off.
    void setFitColumns(bool fit);
    bool fitsColumns() const { return m_fitColumns; }
    void fitColumns();

signals:
    // Enter pressed in the grid (pickers close on it).
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void followDataset();
    void followView(const QModelIndex& current);
    int spareWeight(int column, int wantedWidth) const;
    void readRowsBefore();

    DatasetModel* m_model = nullptr;
    bool m_syncing = false;
    bool m_readOnly = true;
    bool m_fitColumns = true;
    bool m_fitting = false;
    std::function<bool()> m_confirmDelete;
};
