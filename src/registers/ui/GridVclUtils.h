#pragma once
// Sorting a grid over an in-memory dataset by a clicked column: "<FIELD>_ASC", then "<FIELD>_DESC"
// on the next click of the same title.
#include <QTableView>

class TGridVclUtils {
public:
    // Raises EArgumentException "DataSource ou DataSet não foram definidos." for a grid without a
    // dataset. Goes to the first row when the dataset is open.
    static void OrdenarGrid(QTableView *grid, int coluna);
    // The same check; adds the ascending and descending index of every field.
    static void IndexarGrid(QTableView *grid);
    // Sorts on every title click (errors shown to the user).
    static void LigarOrdenacao(QTableView *grid);
};
