// Editing the dataset: insert, edit, post, delete, the change log and applying it.
#include "foundation/data/ClientDataSet.h"

#include "foundation/data/ClientDataSetImpl.h"
#include "foundation/data/DataValue.h"
#include "platform/Ansi.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <numeric>

using Impl = TClientDataSet::Impl;
using namespace cds;

// ---- editing

void TClientDataSet::Insert() {
    // A pending edit is posted first and BeforeInsert fires before the current row is looked up,
    // so a handler that moves the cursor also moves the place of the new row.
    d->CheckActive();
    CheckBrowseMode();
    d->Fire(TDataSetEvent::BeforeInsert);
    const int row = d->CurrentRow();
    // The position is sought in order, which covers rows a filter hides, and not in view. Without
    // a current row it becomes the end.
    const auto it = row < 0 ? d->order.end() : std::find(d->order.begin(), d->order.end(), row);
    d->StartInsert(int(it - d->order.begin()), false);
}

// Same sequence as Insert, but the position is the end of order, hidden rows included, whatever
// the cursor stands on.
void TClientDataSet::Append() {
    d->CheckActive();
    CheckBrowseMode();
    d->Fire(TDataSetEvent::BeforeInsert);
    d->StartInsert(int(d->order.size()), true);
}

// Does nothing when a row is already being edited or inserted, so changes in the buffer survive a
// second call. On an empty view it turns into Insert, so the state afterwards can be dsInsert.
void TClientDataSet::Edit() {
    d->CheckActive();
    if (d->Editing())
        return;
    if (d->view.empty()) {
        Insert();
        return;
    }
    d->Fire(TDataSetEvent::BeforeEdit);
    d->editRow = d->CurrentRow();
    // Work goes on in a copy of the stored row. The store stays as it was until Post, which is why
    // Cancel only has to drop the buffer.
    d->buf = d->store.ToVector(d->editRow);
    d->state = TDataSetState::dsEdit;
    d->EmitState();
    d->Fire(TDataSetEvent::AfterEdit);
}

// Writes the buffer to the store and returns to browsing; without a pending edit it does nothing.
// A missing required value throws before anything is changed, so state and buffer remain for the
// user to correct.
void TClientDataSet::Post() {
    if (!d->active || !d->Editing())
        return;
    // Fires before the required check, so a handler can still fill in missing values.
    d->Fire(TDataSetEvent::BeforePost);
    for (int i = 0; i < d->defs.size(); ++i)
        if (d->defs.at(i).Required && TDataValue::IsNull(d->buf.value(i)))
            throw EDatabaseError(QStringLiteral("Campo '%1' precisa ter um valor").arg(d->defs.at(i).Name));

    // With a filter or sort keys the row's place in the view cannot be derived from the cursor, so
    // the view is rebuilt further down instead of being patched here.
    const bool sorted = d->filtered || !d->keys.empty();
    int rowIndex = -1;
    if (d->state == TDataSetState::dsInsert) {
        rowIndex = d->NewRow(std::move(d->buf),
                             d->logChanges ? TUpdateStatus::usInserted : TUpdateStatus::usUnmodified);
        // The position was taken when the insert began; clamping keeps it valid if order has
        // shrunk since. Position 5 with 3 entries becomes 3.
        const int at = qBound(0, d->insertAt, int(d->order.size()));
        d->order.insert(d->order.begin() + at, rowIndex);
        if (!sorted) {
            // An inserted row takes the cursor's slot and pushes the current row down: view 4, 7,
            // 9 with cur 1 and new row 10 gives 4, 10, 7, 9, with cur still 1. Appending, or an
            // empty view, puts it last.
            const int pos = d->appending || d->view.empty() ? int(d->view.size()) : d->cur;
            d->view.insert(d->view.begin() + pos, rowIndex);
            d->cur = pos;
        }
    } else {
        rowIndex = d->editRow;
        Impl::Row &r = d->rows[size_t(rowIndex)];
        // The original is saved only on the first logged change, and before Assign overwrites the
        // row. Later posts find another status and keep that first original, so Delta compares
        // with the values from before the first of them.
        if (d->logChanges && r.status == TUpdateStatus::usUnmodified) {
            d->origs.insert(rowIndex, d->store.ToVector(rowIndex));
            d->origTenths.insert(rowIndex, d->store.Tenths(rowIndex));
            r.status = TUpdateStatus::usModified;
        }
        if (const auto a = d->applied.find(rowIndex); a != d->applied.end())
            a->dirty = true; // only this new change is still to be sent
        d->store.Assign(rowIndex, std::move(d->buf));
    }
    ++d->version;
    // Buffer and state are reset before the signals and AfterPost, so listeners already find the
    // dataset browsing.
    d->buf.clear();
    d->editRow = -1;
    d->state = TDataSetState::dsBrowse;
    const int oldPos = d->cur;
    if (sorted) {
        d->BuildView();
        // The new values may have moved the row or taken it out of the filter, so Place gets the
        // former position as well as the row.
        d->Place(rowIndex, oldPos, false);
    } else {
        d->eof = d->bof = false;
    }
    d->EmitState();
    d->EmitData();
    d->Fire(TDataSetEvent::AfterPost);
}

// Drops the buffer without touching the store. For an insert nothing else is needed, since the row
// is created only in Post.
void TClientDataSet::Cancel() {
    if (!d->Editing())
        return;
    d->Fire(TDataSetEvent::BeforeCancel);
    d->buf.clear();
    d->editRow = -1;
    d->state = TDataSetState::dsBrowse;
    d->EmitState();
    d->EmitData();
    d->Fire(TDataSetEvent::AfterCancel);
}

void TClientDataSet::Delete() {
    d->CheckActive();
    // A row still being inserted is not in the store yet, so cancelling it is the whole deletion.
    // An edited row has its changes dropped first, then its stored row is deleted.
    if (d->state == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    if (d->state == TDataSetState::dsEdit)
        Cancel();
    if (d->view.empty())
        d->Fail(QStringLiteral("Não é possível executar esta operação em um conjunto de dados vazio"));
    d->Fire(TDataSetEvent::BeforeDelete);
    const int ri = d->CurrentRow();
    Impl::Row &r = d->rows[size_t(ri)];
    ++d->version;
    const auto applied = d->applied.find(ri);
    if (applied != d->applied.end())
        applied->dirty = true; // the database holds the row in the open transaction: a delete is sent
    // A row the database has not received, or any row while logging is off, disappears at once.
    // Others stay in rows and order as usDeleted, so Delta can still report them. In both cases
    // the slot in rows remains, which keeps the indexes of other rows valid.
    if ((r.status == TUpdateStatus::usInserted && applied == d->applied.end()) || !d->logChanges) {
        r.alive = false;
        d->store.ResetRow(ri);
        d->origs.remove(ri);
        d->origTenths.remove(ri);
        const auto it = std::find(d->order.begin(), d->order.end(), ri);
        if (it != d->order.end())
            d->order.erase(it);
    } else {
        r.status = TUpdateStatus::usDeleted;
    }
    d->view.erase(d->view.begin() + d->cur);
    // The cursor now stands on the row that followed. After deleting the last of three rows, cur
    // goes from 2 to 1; in an emptied view it is 0.
    if (d->cur >= int(d->view.size()))
        d->cur = qMax(0, int(d->view.size()) - 1);
    // Both flags become true only when no row is left, so deleting the last of several rows does
    // not signal the end.
    d->eof = d->view.empty();
    d->bof = d->view.empty();
    d->EmitData();
    d->EmitScroll();
    d->Fire(TDataSetEvent::AfterDelete);
}

// Posts rather than cancels. Post can throw on a missing required value, and then the calling
// operation stops before doing its own work.
void TClientDataSet::CheckBrowseMode() {
    if (d->active && d->Editing())
        Post();
}

void TClientDataSet::EmptyDataSet() {
    d->CheckActive();
    // The pending edit is cancelled, not posted, because its row is about to be cleared as well.
    if (d->Editing())
        Cancel();
    d->ClearRows();
    d->EmitData();
    d->EmitScroll();
}

// Rows applied in a transaction still open keep their status and are counted, and the SetDeltaRows
// restriction is ignored. The count can therefore be above zero while Delta is empty.
int TClientDataSet::ChangeCount() const {
    int n = 0;
    for (const Impl::Row &r : d->rows)
        if (r.alive && r.status != TUpdateStatus::usUnmodified)
            ++n;
    return n;
}

// Lists pending changes in storage order, not in the order of the view. A pending edit is not
// posted here, so only what Post has stored is seen.
QList<TDeltaRecord> TClientDataSet::Delta() const {
    QList<TDeltaRecord> out;
    for (size_t i = 0; i < d->rows.size(); ++i) {
        const Impl::Row &r = d->rows[i];
        if (!r.alive || r.status == TUpdateStatus::usUnmodified)
            continue;
        if (d->deltaRows && !d->deltaRows->contains(d->RowId(int(i))))
            continue;
        TDeltaRecord rec;
        rec.RowId = d->RowId(int(i));
        rec.Status = r.status;
        if (const auto a = d->applied.constFind(int(i)); a != d->applied.cend()) {
            // applied in the open transaction: only a change made since is sent, from the values sent
            if (!a->dirty)
                continue;
            // The database already holds this row, so even an inserted one goes out as a
            // modification: inserted with 10, applied, then changed to 12, it is sent as
            // usModified with old 10 and new 12.
            if (r.status != TUpdateStatus::usDeleted)
                rec.Status = TUpdateStatus::usModified;
            rec.OldValues = a->values;
            rec.OldTenths = a->tenths;
            if (r.status != TUpdateStatus::usDeleted)
                rec.NewValues = d->store.ToVector(int(i));
            out << rec;
            continue;
        }
        if (r.status != TUpdateStatus::usInserted) {
            const TRowRef original = d->Original(int(i));
            for (size_t f = 0; f < original.size(); ++f)
                rec.OldValues << original[f];
            // Without a saved original the row was never changed under the log, for example when
            // it was deleted straight away, so the store still holds its original tenths.
            const auto t = d->origTenths.constFind(int(i));
            if (t != d->origTenths.cend())
                rec.OldTenths = t.value();
            else if (!d->origs.contains(int(i)))
                rec.OldTenths = d->store.Tenths(int(i));
        }
        if (r.status != TUpdateStatus::usDeleted)
            rec.NewValues = d->store.ToVector(int(i));
        out << rec;
    }
    return out;
}

// Posts a pending edit first so that it is accepted too. The order is compacted once, after the
// loop.
void TClientDataSet::MergeChangeLog() {
    CheckBrowseMode();
    for (size_t i = 0; i < d->rows.size(); ++i)
        if (d->rows[i].alive && d->rows[i].status != TUpdateStatus::usUnmodified)
            d->AcceptRow(int(i));
    d->CompactOrder();
}

void TClientDataSet::AcceptRows(const QList<int> &rowIds) {
    CheckBrowseMode();
    for (int id : rowIds) {
        // Ids that no longer lead to a row are skipped.
        const int ri = d->RowIndex(id);
        if (ri >= 0)
            d->AcceptRow(ri);
    }
    d->CompactOrder();
}

// Unlike MergeChangeLog, a pending edit is discarded, not posted. Live rows are handed to
// RevertRow whatever their status.
void TClientDataSet::CancelUpdates() {
    if (d->Editing())
        Cancel();
    for (size_t i = 0; i < d->rows.size(); ++i)
        if (d->rows[i].alive)
            d->RevertRow(int(i));
    d->CompactOrder();
    if (d->active)
        d->RebuildKeep();
}

TUpdateStatus TClientDataSet::UpdateStatus() const {
    if (d->state == TDataSetState::dsInsert)
        return TUpdateStatus::usInserted;
    // A row being inserted has no stored row to ask, hence the early return above. An inactive
    // dataset or one without a current row answers usUnmodified.
    const int ri = d->state == TDataSetState::dsEdit ? d->editRow : (d->active ? d->CurrentRow() : -1);
    return ri < 0 ? TUpdateStatus::usUnmodified : d->rows[size_t(ri)].status;
}

bool TClientDataSet::LogChanges() const {
    return d->logChanges;
}
void TClientDataSet::SetLogChanges(bool on) {
    // Affects later posts and deletes only; statuses already recorded stay. An unmodified row
    // edited while this is off keeps usUnmodified and so never enters Delta for that edit.
    d->logChanges = on;
}

// Sends the delta as a unit: on success it returns 0 and marks the rows as applied, on refusal it
// returns the larger of the two counts and marks none. With 0 refused but 2 errors the result is
// 2.
int TClientDataSet::ApplyChanges(int maxErrors, QList<QPair<int, QString>> &errors) {
    errors.clear();
    if (!d->provider)
        throw EDatabaseError(QStringLiteral("Provedor não definido para o conjunto de dados %1").arg(Name()));
    CheckBrowseMode();
    // Taken before the provider runs, as this same list decides which rows are marked afterwards.
    const QList<TDeltaRecord> delta = Delta();
    if (delta.isEmpty())
        return 0;
    const int refused = d->provider->ApplyUpdates(*this, maxErrors, errors);
    if (refused > 0 || !errors.isEmpty())
        return qMax(refused, int(errors.size())); // nothing of the apply was kept: the log stays whole
    // Applied: marked so that no later apply sends them again, merged once the database made them
    // permanent, pending again when the transaction they joined is rolled back.
    QList<int> ids;
    for (const TDeltaRecord &r : delta) {
        const int ri = d->RowIndex(r.RowId);
        if (ri < 0)
            continue;
        ids << r.RowId;
        const TUpdateStatus status = d->rows[size_t(ri)].status;
        // A row applied earlier in the same transaction keeps the status recorded then; only its
        // values are refreshed. Clearing dirty makes Delta skip it until Post or Delete changes it
        // again.
        auto it = d->applied.find(ri);
        if (it == d->applied.end())
            it = d->applied.insert(ri, Impl::Applied{{}, {}, status, false});
        it->dirty = false;
        if (status != TUpdateStatus::usDeleted) {
            it->values = d->store.ToVector(ri);
            it->tenths = d->store.Tenths(ri);
        }
    }
    // The callbacks may run after the dataset is gone, hence the guarded pointer. They carry row
    // ids and look the indexes up again when they run.
    QPointer<TClientDataSet> self(this);
    auto settle = [self, ids](bool committed) {
        if (!self)
            return;
        for (int id : ids) {
            const int ri = self->d->RowIndex(id);
            if (ri < 0)
                continue;
            if (committed)
                self->d->CommitApplied(ri);
            else
                self->d->RestoreApplied(ri);
        }
        self->d->CompactOrder();
        // No rebuild during an edit, so the view does not shift under the row being edited.
        if (self->d->active && !self->d->Editing())
            self->d->RebuildKeep();
    };
    d->provider->WhenApplied([settle] { settle(true); }, [settle] { settle(false); });
    return 0;
}

// Applies the changes, then lets the reconcile handler decide on each refused row. The result is
// the count from the apply and does not drop when the handler cancels or merges rows.
int TClientDataSet::ApplyUpdates(int maxErrors) {
    if (!d->provider)
        throw EDatabaseError(QStringLiteral("Provedor não definido para o conjunto de dados %1").arg(Name()));
    CheckBrowseMode();
    if (ChangeCount() == 0)
        return 0;
    QList<QPair<int, QString>> errors;
    const int refused = ApplyChanges(maxErrors, errors);
    if (d->onReconcile) {
        for (const auto &e : errors) {
            const int ri = d->RowIndex(e.first);
            if (ri < 0)
                continue;
            // The cursor is moved to the failing row so the handler can read its fields. A row
            // outside the view is still reported, with the cursor left where it was.
            const auto pos = std::find(d->view.begin(), d->view.end(), ri);
            if (pos != d->view.end()) {
                d->cur = int(pos - d->view.begin());
                d->eof = d->bof = false;
            }
            // Skipping is the default and leaves the row pending. Cancel reverts it, merge accepts
            // it, and abort leaves this and the remaining errors untouched.
            TReconcileAction action = TReconcileAction::raSkip;
            d->onReconcile(*this, e.second, d->rows[size_t(ri)].status, action);
            if (action == TReconcileAction::raCancel)
                d->RevertRow(ri);
            else if (action == TReconcileAction::raMerge)
                d->AcceptRow(ri);
            else if (action == TReconcileAction::raAbort)
                break;
        }
        d->CompactOrder();
    }
    if (d->active)
        d->RebuildKeep();
    return refused;
}

// Limits Delta to these ids until ClearDeltaRows. An empty list is still a restriction: it lets no
// row through, whereas clearing lifts the limit.
void TClientDataSet::SetDeltaRows(const QList<int> &rowIds) {
    d->deltaRows = QSet<int>(rowIds.begin(), rowIds.end());
}

void TClientDataSet::ClearDeltaRows() {
    d->deltaRows.reset();
}

// With an empty handler, ApplyUpdates only returns the count and the refused rows stay pending.
void TClientDataSet::SetOnReconcileError(TReconcileErrorEvent e) {
    d->onReconcile = std::move(e);
}
