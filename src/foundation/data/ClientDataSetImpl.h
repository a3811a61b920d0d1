#pragma once
// Private state of TClientDataSet, shared by its source files (core and data packet).
#include "foundation/data/ClientDataSet.h"
#include "foundation/data/FilterExpression.h"

#include <QHash>
#include <array>
#include <vector>

struct TClientDataSet::Impl {
    struct Row {
        QVector<QVariant> values;
        TUpdateStatus status = TUpdateStatus::usUnmodified;
        bool alive = true;        // false once dropped (inserted then deleted, merged delete)
    };
    struct FieldAttr {
        QString label;
        int width = -1;
        bool visible = true;
        bool alignSet = false;
        Qt::Alignment align;
    };
    struct SortKey {
        int field = 0;
        bool desc = false;
        bool ci = false;
        bool fixed = false;
    };

    explicit Impl(TClientDataSet *owner) : q(owner) {}

    TClientDataSet *q;
    QList<TFieldDef> defs;
    QVector<FieldAttr> attrs;
    mutable QHash<QString, int> nameCache; // upper-cased names and names as asked -> index
    mutable qsizetype cacheCount = -1;
    std::vector<int> fixedFields;

    std::vector<Row> rows;                 // row id = idBase + index + 1
    // Values before the first logged edit, by row index; kept apart so a loaded row stays small.
    QHash<int, QVector<QVariant>> origs;
    int idBase = 0;
    std::vector<int> order;                // natural order of row indexes (deleted rows included)
    std::vector<int> view;                 // visible rows, filtered and sorted
    int cur = 0;
    bool eof = true, bof = true;

    bool active = false;
    bool loading = false;
    bool refreshing = false;
    TDataSetState state = TDataSetState::dsInactive;
    QVector<QVariant> buf;                 // edit buffer in dsEdit/dsInsert
    int editRow = -1;
    int insertAt = -1;                     // position in `order` of an insert
    bool appending = false;
    bool logChanges = true;

    std::shared_ptr<IDataSetProvider> provider;
    QString commandText;
    QVariantMap params;
    QString updateTable;

    QString filterText;
    std::unique_ptr<TFilterExpression> filter;
    bool filtered = false;
    TFilterOptions filterOptions = 0;
    std::function<bool(TClientDataSet &)> predicate;
    int probe = -1;                        // row the predicate is looking at

    QString indexFieldNames;
    QString indexName;
    QList<TIndexDef> indexDefs;
    std::vector<SortKey> keys;

    int controlsDisabled = 0;
    std::array<std::vector<TDataSetNotify>, int(TDataSetEvent::AfterRefresh) + 1> handlers;
    TReconcileErrorEvent onReconcile;

    bool interposer = true;
    int keyField = -1;
    int dbField = -1;

    // ---- helpers
    QString Msg(const QString &text) const;
    [[noreturn]] void Fail(const QString &text) const;
    void CheckActive() const;
    bool Editing() const { return state == TDataSetState::dsEdit || state == TDataSetState::dsInsert; }
    int RowIndex(int rowId) const;
    int RowId(int rowIndex) const { return idBase + rowIndex + 1; }
    const QVector<QVariant> &Original(int rowIndex) const
    {
        const auto it = origs.constFind(rowIndex);
        return it != origs.constEnd() ? it.value() : rows[size_t(rowIndex)].values;
    }
    int CurrentRow() const { return view.empty() ? -1 : view[size_t(cur)]; }
    const QVariant &Value(int field) const;
    int FieldIndex(const QString &name) const;
    int FieldIndexOrFail(const QString &name) const;

    void Fire(TDataSetEvent ev);
    bool Quiet() const { return controlsDisabled > 0 || loading; }
    void EmitData();
    void EmitState();
    void EmitScroll();

    bool Passes(int rowIndex);
    void BuildView();
    void Place(int rowIndex, int fallbackPos, bool firstWhenMissing);
    void RebuildKeep();
    void ResolveIndex();
    int CompareRows(int a, int b) const;
    // Search values for the active index, converted to its field types (FindKey/FindNearest).
    QVector<QVariant> SearchValues(const QVariantList &values) const;
    // Row against the leading index fields given: <0, 0, >0 in index order (descending honoured).
    int CompareWithKey(int rowIndex, const QVector<QVariant> &wanted) const;
    void ScrollTo(int pos);                // make view position `pos` current and notify
    void CompactOrder();
    void ClearRows();

    // Insert and Append after BeforeInsert: the new row goes at `at` of the natural order.
    void StartInsert(int at, bool append);
    void ApplyKeyRule();
    void NewRowRule();
    void AcceptRow(int rowIndex);
    void RevertRow(int rowIndex);
    void ResetAttrs(const QList<TFieldDef> &oldDefs);
};
