/*
 * Runs an in-memory dataset: cell values sit in a store, `rows` holds each row's status, `order`
 * lists row indexes in sequence and `view` is the filtered and sorted selection that navigation
 * walks with `cur`. A load goes through BeginLoad, the appended rows and EndLoad, which binds
 * filter and order to the new fields and builds the view. Pending changes keep their first values
 * in `origs`, and `applied` remembers what was sent until it is committed or restored. Code that
 * changes rows must raise `version`, which tells the key table that it is stale.
 */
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

QString FieldTypeName(TFieldType t) {
    switch (t) {
    case TFieldType::ftUnknown:
        return QStringLiteral("ftUnknown");
    case TFieldType::ftString:
        return QStringLiteral("ftString");
    case TFieldType::ftFixedChar:
        return QStringLiteral("ftFixedChar");
    case TFieldType::ftSmallint:
        return QStringLiteral("ftSmallint");
    case TFieldType::ftInteger:
        return QStringLiteral("ftInteger");
    case TFieldType::ftLargeint:
        return QStringLiteral("ftLargeint");
    case TFieldType::ftFloat:
        return QStringLiteral("ftFloat");
    case TFieldType::ftCurrency:
        return QStringLiteral("ftCurrency");
    case TFieldType::ftDate:
        return QStringLiteral("ftDate");
    case TFieldType::ftTime:
        return QStringLiteral("ftTime");
    case TFieldType::ftTimeStamp:
        return QStringLiteral("ftTimeStamp");
    case TFieldType::ftMemo:
        return QStringLiteral("ftMemo");
    case TFieldType::ftBlob:
        return QStringLiteral("ftBlob");
    case TFieldType::ftBoolean:
        return QStringLiteral("ftBoolean");
    }
    return QStringLiteral("ftUnknown");
}

// Doubles the inner quotes and adds the outer ones, so that d'água becomes 'd''água' and stays one
// literal in a filter text.
QString QuotedFilterStr(const QString &value) {
    QString s = value;
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

// Gives each field two indexes, for a field NOME the names NOME_ASC and NOME_DESC. A dataset that
// already has an index definition is left alone, so a second call adds nothing.
void TClientDataSetUtils::IndexarClientDataSet(TClientDataSet &cds) {
    if (!cds.IndexDefs().isEmpty())
        return;
    for (const QString &name : cds.FieldNames()) {
        cds.AddIndex(name + QStringLiteral("_ASC"), name);
        cds.AddIndex(name + QStringLiteral("_DESC"), name, ixDescending);
    }
}

// ======================================================================== Impl helpers

QString Impl::Msg(const QString &text) const {
    const QString n = q->objectName();
    return n.isEmpty() ? text : n + QStringLiteral(": ") + text;
}

void Impl::Fail(const QString &text) const {
    throw EDatabaseError(Msg(text));
}

void Impl::CheckActive() const {
    if (!active)
        Fail(QStringLiteral("Não é possível executar esta operação em um conjunto de dados fechado"));
}

// Turns a row id into an index of `rows`, or -1 when the row is gone. The id is idBase + index +
// 1: with idBase 0 and three rows the ids are 1 to 3; after ClearRows idBase is 3, so the old id 2
// gives -2 and is refused, while the first new row answers to id 4.
int Impl::RowIndex(int rowId) const {
    const qint64 i = qint64(rowId) - idBase - 1;
    if (i < 0 || i >= qint64(rows.size()) || !rows[size_t(i)].alive)
        return -1;
    return int(i);
}

QVariant Impl::Value(int field) const {
    // While a predicate is tested, `probe` names the row under test, so the edit buffer must not
    // answer in its place.
    if (probe < 0 && Editing())
        return field >= 0 && field < buf.size() ? buf[field] : kNull;
    const int ri = ReadRow();
    return ri < 0 ? QVariant() : store.Get(ri, field);
}

// Looks a name up in a cache keyed by spelling. The upper-case names go in from the last field to
// the first, so that the first of two fields with the same name wins, as in the scan below. The
// cache is rebuilt when the number of fields differs from cacheCount.
int Impl::FieldIndex(const QString &name) const {
    if (cacheCount != defs.size()) {
        nameCache.clear();
        for (int i = int(defs.size()) - 1; i >= 0; --i)
            nameCache.insert(defs.at(i).Name.toUpper(), i);
        cacheCount = defs.size();
    }
    const auto it = nameCache.constFind(name);
    if (it != nameCache.constEnd())
        return it.value();
    for (int i = 0; i < defs.size(); ++i) {
        if (defs.at(i).Name.compare(name, Qt::CaseInsensitive) == 0) {
            // The limit keeps callers with many spellings from growing the cache without end;
            // above it the scan still finds the field.
            if (nameCache.size() < 4096)
                nameCache.insert(name, i); // next lookup of this spelling is a plain hash hit
            return i;
        }
    }
    return -1;
}

int Impl::FieldIndexOrFail(const QString &name) const {
    const int i = FieldIndex(name.trimmed());
    if (i < 0)
        Fail(QStringLiteral("Campo '%1' não encontrado").arg(name.trimmed()));
    return i;
}

void Impl::Fire(TDataSetEvent ev) {
    // A handler may add handlers: walk a copy.
    const auto list = handlers[size_t(ev)];
    for (const auto &fn : list)
        fn(*q);
}

void Impl::EmitData() {
    if (!Quiet())
        emit q->DataChanged();
}

void Impl::EmitState() {
    if (!Quiet())
        emit q->StateChanged();
}

// The handlers depend on `loading` and the signal on Quiet(), so logic hung on AfterScroll can run
// while the signal is held back.
void Impl::EmitScroll() {
    if (!handlers[size_t(TDataSetEvent::AfterScroll)].empty() && !loading)
        Fire(TDataSetEvent::AfterScroll);
    if (!Quiet())
        emit q->Scrolled(q->RecNo());
}

// Tells whether a row belongs in the view. Rows marked as deleted stay out even with the filter
// off. Otherwise the filter expression, the key filter and the predicate must all agree; the
// predicate is asked last, so it sees only rows the other two let through.
bool Impl::Passes(int ri) {
    const Row &r = rows[size_t(ri)];
    if (!r.alive || r.status == TUpdateStatus::usDeleted)
        return false;
    if (!filtered)
        return true;
    if (filter && filter->Bound() && !filter->Matches(store.Row(ri), filterOptions))
        return false;
    if (!filterKeyFields.empty() && KeyTexts(ri, filterKeyFields) != filterKeyTexts)
        return false;
    if (predicate) {
        // The predicate reads fields through the dataset itself, so `probe` points those reads at
        // this row. It is reset on the exception path as well; left set, later reads would still
        // answer for the tested row.
        probe = ri;
        bool ok = false;
        try {
            ok = predicate(*q);
        } catch (...) {
            probe = -1;
            throw;
        }
        probe = -1;
        return ok;
    }
    return true;
}

QStringList Impl::KeyTexts(int ri, const std::vector<int> &fields) const {
    QStringList texts;
    texts.reserve(qsizetype(fields.size()));
    for (int f : fields) {
        const QVariant x = store.Get(ri, f);
        texts << (x.typeId() == QMetaType::QString ? x.toString() : TDataValue::ToText(x));
    }
    return texts;
}

// Groups the rows of `order` by the text of their key fields, so that the rows of one key are
// found by a single hash lookup. The table is made again only when `version` or the key fields
// changed, so code that alters rows without raising `version` would get old groups. The returned
// reference lasts until the next rebuild.
const std::vector<int> &Impl::KeyRows() {
    if (!keyTable.built || keyTable.version != version || keyTable.fields != filterKeyFields) {
        keyTable.rows.clear();
        keyTable.fields = filterKeyFields;
        for (int ri : order)
            keyTable.rows[KeyTexts(ri, filterKeyFields)].push_back(ri);
        keyTable.version = version;
        keyTable.built = true;
    }
    static const std::vector<int> none;
    const auto it = keyTable.rows.constFind(filterKeyTexts);
    return it == keyTable.rows.constEnd() ? none : it.value();
}

void Impl::BuildView() {
    view.clear();
    // A key filter looks only at the rows of its key: a detail narrowed once per master row would
    // otherwise read every row of the detail each time.
    const auto keep = [this](const auto &candidates) {
        view.reserve(candidates.size());
        for (int ri : candidates)
            if (Passes(ri))
                view.push_back(ri);
    };
    // Both lists follow the sequence of `order`, and Passes still tests each candidate, so the two
    // ways give the same view.
    if (filtered && !filterKeyFields.empty())
        keep(KeyRows());
    else
        keep(order);
    // The stable sort keeps rows with equal keys in the sequence they have in `order`.
    if (!keys.empty())
        std::stable_sort(view.begin(), view.end(), [this](int a, int b) { return CompareRows(a, b) < 0; });
}

int Impl::CompareRows(int a, int b) const {
    for (const SortKey &k : keys) {
        const int c = store.Compare(a, b, k.field, TDataValue::CompareOptions{k.ci, k.fixed});
        if (c != 0)
            return k.desc ? -c : c;
    }
    return 0;
}

// Readies the values for a search on the active order. Fewer values than keys are allowed and
// search by the leading fields; more, or none, raise. A value that cannot be converted to the
// field's type is compared as it was given.
QVector<QVariant> Impl::SearchValues(const QVariantList &values) const {
    if (keys.empty())
        Fail(QStringLiteral("Nenhum índice ativo para a pesquisa"));
    if (values.isEmpty() || values.size() > int(keys.size()))
        Fail(QStringLiteral("Número de valores inválido para a pesquisa no índice"));
    QVector<QVariant> wanted;
    for (int i = 0; i < values.size(); ++i) {
        QVariant conv;
        wanted << (TDataValue::Convert(values.at(i), defs.at(keys[size_t(i)].field).DataType, conv)
                       ? conv
                       : values.at(i));
    }
    return wanted;
}

// Negative when the row comes before the wanted key in the view, positive when after. The sign is
// turned for descending keys, so the answer follows the view's own direction. With one value for a
// two-field order, all rows that share the first field give 0.
int Impl::CompareWithKey(int rowIndex, const QVector<QVariant> &wanted) const {
    for (int i = 0; i < wanted.size(); ++i) {
        const SortKey &k = keys[size_t(i)];
        const int c = TDataValue::Compare(store.Get(rowIndex, k.field), wanted.at(i),
                                          TDataValue::CompareOptions{k.ci, k.fixed});
        if (c != 0)
            return k.desc ? -c : c;
    }
    return 0;
}

void Impl::ScrollTo(int pos) {
    cur = pos;
    eof = bof = false;
    EmitScroll();
}

// Sets the cursor without sending signals, which is left to the caller. The row is looked for by
// its index; if it left the view, the cursor goes to the first row or to fallbackPos clamped to
// the view: 7 in a view of five rows becomes 4.
void Impl::Place(int rowIndex, int fallbackPos, bool firstWhenMissing) {
    if (rowIndex >= 0) {
        const auto it = std::find(view.begin(), view.end(), rowIndex);
        if (it != view.end()) {
            cur = int(it - view.begin());
            eof = bof = false;
            return;
        }
    }
    if (firstWhenMissing || view.empty()) {
        cur = 0;
        bof = true;
        eof = view.empty();
    } else {
        cur = qBound(0, fallbackPos, int(view.size()) - 1);
        eof = bof = false;
    }
}

void Impl::RebuildKeep() {
    // Must be read before BuildView: `cur` is a place in the old view and could name another row
    // afterwards.
    const int row = CurrentRow();
    BuildView();
    Place(row, 0, true);
    EmitData();
    EmitScroll();
}

// Turns the chosen order into `keys`. A list of field names wins over an index name and sorts
// ascending and case-sensitive; with an index, ixDescending turns all its fields and DescFields
// only the listed ones. `keys` is replaced at the end, so a missing field or index leaves the
// former order in place.
void Impl::ResolveIndex() {
    std::vector<SortKey> k;
    if (!indexFieldNames.trimmed().isEmpty()) {
        for (const QString &n : splitNames(indexFieldNames)) {
            const int f = FieldIndexOrFail(n);
            k.push_back({f, false, false, defs.at(f).DataType == TFieldType::ftFixedChar});
        }
    } else if (!indexName.isEmpty()) {
        const TIndexDef *def = nullptr;
        for (const TIndexDef &x : indexDefs)
            if (x.Name.compare(indexName, Qt::CaseInsensitive) == 0)
                def = &x;
        if (!def)
            Fail(QStringLiteral("Índice '%1' não encontrado").arg(indexName));
        for (const QString &n : splitNames(def->Fields)) {
            const int f = FieldIndexOrFail(n);
            SortKey sk;
            sk.field = f;
            sk.desc = (def->Options & ixDescending) || containsName(def->DescFields, n);
            sk.ci = (def->Options & ixCaseInsensitive) || containsName(def->CaseInsFields, n);
            sk.fixed = defs.at(f).DataType == TFieldType::ftFixedChar;
            k.push_back(sk);
        }
    }
    keys = std::move(k);
}

// Only `order` shrinks: the dead rows keep their slots in `rows`, so indexes and row ids in use
// stay right.
void Impl::CompactOrder() {
    ++version;
    order.erase(
        std::remove_if(order.begin(), order.end(), [this](int ri) { return !rows[size_t(ri)].alive; }),
        order.end());
}

void Impl::ClearRows() {
    ++version;
    // Taken before the rows go: moving the base past them makes the ids handed out earlier
    // invalid, so an old bookmark cannot land on a new row.
    idBase += int(rows.size());
    rows.clear();
    store.Reset(defs);
    origs.clear();
    origTenths.clear();
    applied.clear();
    order.clear();
    view.clear();
    cur = 0;
    eof = bof = true;
}

// Opens a blank buffer for a new row; nothing enters `rows` here. The state changes before
// OnNewRecord so that handlers find the dataset in insert, and a handler that raises cancels the
// insert. NewRowRule comes after them and fills its two fields only where they left no usable
// value.
void Impl::StartInsert(int at, bool append) {
    insertAt = at;
    appending = append;
    buf = QVector<QVariant>(defs.size());
    editRow = -1;
    state = TDataSetState::dsInsert;
    EmitState();
    try {
        Fire(TDataSetEvent::OnNewRecord);
    } catch (...) {
        q->Cancel();
        throw;
    }
    NewRowRule();
    Fire(TDataSetEvent::AfterInsert);
}

// The value -1 stands for no such field and switches off its part of NewRowRule. The positions
// must be found again whenever the fields change, which EndLoad does.
void Impl::ApplyKeyRule() {
    keyField = dbField = -1;
    if (!interposer || !keyPolicy())
        return;
    keyPolicy()(defs, keyField, dbField);
}

void Impl::NewRowRule() {
    if (!interposer)
        return;
    // The new-row defaults must never stop an insert.
    try {
        // The provided value goes in only when the field is null or blank text, so one set by an
        // OnNewRecord handler stays.
        if (dbField >= 0 && dbField < buf.size() && entityProvider()) {
            const QVariant &v = buf[dbField];
            const bool empty = TDataValue::IsNull(v) || (TDataValue::KindOf(v) == TDataValue::Kind::Text &&
                                                         v.toString().trimmed().isEmpty());
            if (empty) {
                QVariant conv;
                if (TDataValue::Convert(entityProvider()(), defs.at(dbField).DataType, conv))
                    buf[dbField] = conv;
            }
        }
        if (keyField >= 0 && keyField < buf.size()) {
            const QVariant &v = buf[keyField];
            // A key that is null, zero or negative is replaced; a key of 5 set by a handler stays.
            bool needs = TDataValue::IsNull(v);
            if (!needs) {
                QVariant num;
                needs = TDataValue::Convert(v, TFieldType::ftFloat, num) && !TDataValue::IsNull(num) &&
                        num.toDouble() <= 0;
            }
            if (needs) {
                // Collects the keys of living rows, among them rows marked as deleted but not yet
                // accepted, so that the new key clashes with none of them.
                QSet<qint64> used;
                for (size_t ri = 0; ri < rows.size(); ++ri) {
                    if (!rows[ri].alive || keyField >= store.ColumnCount())
                        continue;
                    QVariant k;
                    if (TDataValue::Convert(store.Get(int(ri), keyField), TFieldType::ftLargeint, k) &&
                        !TDataValue::IsNull(k))
                        used.insert(k.toLongLong());
                }
                // Without a key source the key is drawn from -1 down to -2147483648: bounded()
                // gives 0 to 2147483647, which is negated and lowered by one in 64 bits. The count
                // of attempts ends the search when a source keeps giving keys already in use; the
                // field then keeps the value it had.
                for (int attempt = 0; attempt < 1000000; ++attempt) {
                    const qint64 key =
                        negativeKeySource()
                            ? negativeKeySource()()
                            : -qint64(QRandomGenerator::global()->bounded(quint32(0x80000000u))) - 1;
                    if (used.contains(key))
                        continue;
                    QVariant conv;
                    if (TDataValue::Convert(QVariant(qlonglong(key)), defs.at(keyField).DataType, conv))
                        buf[keyField] = conv;
                    break;
                }
            }
        }
    } catch (...) {
    }
}

// Makes the row's present state the new starting point: a deletion becomes final, and the first
// values and the apply record are dropped. Taking a dead row out of `order` and `view` is left to
// the caller.
void Impl::AcceptRow(int ri) {
    ++version;
    Row &r = rows[size_t(ri)];
    if (r.status == TUpdateStatus::usDeleted)
        r.alive = false;
    r.status = TUpdateStatus::usUnmodified;
    origs.remove(ri);
    origTenths.remove(ri);
    applied.remove(ri);
}

// Settles a row once its apply is committed. One not touched since is accepted as it stands. For
// one sent with 10 and then edited to 20, the sent 10 becomes the first value and the row counts
// as modified, so the step from 10 to 20 is still pending.
void Impl::CommitApplied(int ri) {
    const auto it = applied.find(ri);
    if (it == applied.end())
        return;
    if (!it->dirty) {
        AcceptRow(ri);
        return;
    }
    // changed again after its last apply: that change is still to be sent, from the committed values
    ++version;
    Row &r = rows[size_t(ri)];
    if (r.status != TUpdateStatus::usDeleted)
        r.status = TUpdateStatus::usModified;
    origs.insert(ri, it->values);
    origTenths.insert(ri, it->tenths);
    applied.erase(it);
}

// Undoes the bookkeeping of an apply that did not last, so that the change is sent again. A new
// row goes back to inserted even if it was edited since; otherwise it would pass for a change to a
// row the database does not hold.
void Impl::RestoreApplied(int ri) {
    const auto it = applied.find(ri);
    if (it == applied.end())
        return;
    const TUpdateStatus first = it->first;
    applied.erase(it);
    ++version;
    Row &r = rows[size_t(ri)];
    if (first == TUpdateStatus::usInserted) {
        if (r.status == TUpdateStatus::usDeleted) {
            // a new row deleted again: the database never keeps it
            r.alive = false;
            store.ResetRow(ri);
            origs.remove(ri);
            origTenths.remove(ri);
            return;
        }
        r.status = TUpdateStatus::usInserted;
    }
    // modified and deleted rows keep their first values in `origs`: the whole change is sent again
}

// Takes back the pending change of one row. An inserted row dies; a modified or deleted one gets
// its first values back from `origs`, and a row without an entry there keeps the values it has.
// The view is not rebuilt here.
void Impl::RevertRow(int ri) {
    ++version;
    Row &r = rows[size_t(ri)];
    switch (r.status) {
    case TUpdateStatus::usInserted:
        r.alive = false;
        break;
    case TUpdateStatus::usModified:
    case TUpdateStatus::usDeleted:
        if (origs.contains(ri)) {
            store.Assign(ri, origs.value(ri));
            store.RestoreTenths(ri, origTenths.value(ri));
        }
        break;
    case TUpdateStatus::usUnmodified:
        break;
    }
    r.status = TUpdateStatus::usUnmodified;
    origs.remove(ri);
    origTenths.remove(ri);
    applied.remove(ri);
}

// Expects `defs` to hold the new fields already, and oldDefs to match the places in `attrs`.
// Fields are paired by name without regard to case, so the settings follow a field that moved to
// another column.
void Impl::ResetAttrs(const QList<TFieldDef> &oldDefs) {
    // Display settings survive a reload for the fields that are still there.
    QVector<FieldAttr> next(defs.size());
    for (int i = 0; i < defs.size(); ++i)
        for (int j = 0; j < oldDefs.size() && j < attrs.size(); ++j)
            if (oldDefs.at(j).Name.compare(defs.at(i).Name, Qt::CaseInsensitive) == 0) {
                next[i] = attrs[j];
                break;
            }
    attrs = next;
    // Forces FieldIndex to rebuild its cache; the change would go unnoticed when the new fields
    // are as many as the old.
    cacheCount = -1;
    fixedFields.clear();
    for (int i = 0; i < defs.size(); ++i)
        if (defs.at(i).DataType == TFieldType::ftFixedChar)
            fixedFields.push_back(i);
}

TClientDataSet::TClientDataSet(QObject *parent) : QObject(parent), d(std::make_unique<Impl>(this)) {}
TClientDataSet::~TClientDataSet() = default;

QList<TFieldDef> &TClientDataSet::FieldDefs() {
    return d->defs;
}
const QList<TFieldDef> &TClientDataSet::FieldDefs() const {
    return d->defs;
}

void TClientDataSet::AddFieldDef(const QString &name, TFieldType type, int size, bool required) {
    TFieldDef f;
    f.Name = name;
    f.DataType = type;
    f.Size = size;
    f.Required = required;
    if (type == TFieldType::ftCurrency) {
        f.Precision = 18;
        f.Scale = 4;
    }
    d->defs << f;
}

// Opens the dataset empty over its own field definitions, dropping the rows it had.
void TClientDataSet::CreateDataSet() {
    if (d->defs.isEmpty())
        d->Fail(QStringLiteral("Nenhum campo definido para o conjunto de dados"));
    if (d->Editing())
        Cancel();
    // A copy, because BeginLoad assigns d->defs while it still reads its argument.
    const QList<TFieldDef> defs = d->defs;
    BeginLoad(defs);
    EndLoad();
}

int TClientDataSet::FieldCount() const {
    return int(d->defs.size());
}

TField TClientDataSet::Fields(int index) {
    if (index < 0 || index >= d->defs.size())
        d->Fail(QStringLiteral("Índice de campo fora do intervalo: %1").arg(index));
    return TField(this, index);
}

TField TClientDataSet::FieldByName(const QString &name) {
    const int i = d->FieldIndex(name);
    if (i < 0)
        d->Fail(QStringLiteral("Campo '%1' não encontrado").arg(name));
    return TField(this, i);
}

std::optional<TField> TClientDataSet::FindField(const QString &name) {
    const int i = d->FieldIndex(name);
    if (i < 0)
        return std::nullopt;
    return TField(this, i);
}

int TClientDataSet::FieldIndex(const QString &name) const {
    return d->FieldIndex(name);
}

QStringList TClientDataSet::FieldNames() const {
    QStringList out;
    out.reserve(d->defs.size());
    for (const TFieldDef &f : d->defs)
        out << f.Name;
    return out;
}

bool TClientDataSet::Active() const {
    return d->active;
}

// BeforeOpen handlers run first and can still set the command or its parameters. A provider has to
// go through BeginLoad and EndLoad, as EndLoad turns `active` on. Without a provider, field
// definitions alone open an empty dataset, also when reopening after Close, which keeps the
// definitions but not the rows.
void TClientDataSet::Open() {
    if (d->active)
        return;
    d->Fire(TDataSetEvent::BeforeOpen);
    if (d->provider) {
        d->provider->Fetch(*this);
        if (!d->active)
            d->Fail(QStringLiteral("O provedor não carregou o conjunto de dados"));
    } else if (!d->defs.isEmpty()) {
        CreateDataSet();
    } else {
        d->Fail(QStringLiteral("Nenhum provedor definido para o conjunto de dados"));
    }
}

// A row being edited is thrown away, not posted. Filter and order are cleared even when the
// dataset was not open, and outside a load AfterClose runs then too. Field definitions, provider,
// command and parameters stay for the next Open.
void TClientDataSet::Close() {
    if (d->active) {
        d->Fire(TDataSetEvent::BeforeClose);
        if (d->Editing()) {
            d->buf.clear();
            d->editRow = -1;
        }
        d->ClearRows();
        d->active = false;
        d->state = TDataSetState::dsInactive;
    }
    // Closing forgets the filter and the order (the old after-close rule of the system).
    d->filterText.clear();
    d->filter.reset();
    d->filtered = false;
    d->filterKeyNames.clear();
    d->filterKeyFields.clear();
    d->filterKeyTexts.clear();
    d->keyTable = Impl::KeyTable();
    d->indexFieldNames.clear();
    d->indexName.clear();
    d->keys.clear();
    d->EmitState();
    d->EmitData();
    if (!d->loading)
        d->Fire(TDataSetEvent::AfterClose);
}

void TClientDataSet::SetActive(bool a) {
    if (a)
        Open();
    else
        Close();
}

// Loads again and returns to the same position, not the same row, since a load gives the rows new
// ids: from record 8, a reload with five rows lands on record 5. Filter and order survive because
// EndLoad binds them anew; with no provider only the view is rebuilt.
void TClientDataSet::Refresh() {
    d->CheckActive();
    CheckBrowseMode();
    d->Fire(TDataSetEvent::BeforeRefresh);
    const int recNo = RecNo();
    if (d->provider) {
        // Holds back AfterOpen in EndLoad, for the dataset was open all along. The flag must fall
        // on an exception too, or the next Open would not fire AfterOpen.
        d->refreshing = true;
        try {
            d->provider->Fetch(*this);
        } catch (...) {
            d->refreshing = false;
            throw;
        }
        d->refreshing = false;
    } else {
        d->BuildView();
    }
    if (d->active && !d->view.empty())
        SetRecNo(qBound(1, recNo, RecordCount()));
    d->EmitData();
    d->Fire(TDataSetEvent::AfterRefresh);
}

TDataSetState TClientDataSet::State() const {
    return d->state;
}

void TClientDataSet::SetProvider(std::shared_ptr<IDataSetProvider> p) {
    d->provider = std::move(p);
}
std::shared_ptr<IDataSetProvider> TClientDataSet::Provider() const {
    return d->provider;
}
QString TClientDataSet::CommandText() const {
    return d->commandText;
}
void TClientDataSet::SetCommandText(const QString &sql) {
    d->commandText = sql;
}
QVariantMap &TClientDataSet::Params() {
    return d->params;
}

// Names match here without regard to case, which the map's own lookup does not do, hence the walk.
// An existing entry keeps its first spelling.
void TClientDataSet::SetParam(const QString &name, const QVariant &value) {
    for (auto it = d->params.begin(); it != d->params.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
            it.value() = value;
            return;
        }
    }
    d->params.insert(name, value);
}

QVariant TClientDataSet::Param(const QString &name) const {
    for (auto it = d->params.cbegin(); it != d->params.cend(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    return QVariant();
}

void TClientDataSet::Execute() {
    if (!d->provider)
        throw EDatabaseError(QStringLiteral("Provedor não definido para o conjunto de dados %1").arg(Name()));
    d->provider->Execute(*this);
}

// A table set by hand wins. Otherwise the command must hold exactly one FROM followed by a name:
// SELECT * FROM CONTAS gives CONTAS, while a subselect with its own FROM makes two matches and
// gives an empty name.
QString TClientDataSet::UpdateTableName() const {
    if (!d->updateTable.trimmed().isEmpty())
        return d->updateTable;
    // only a statement of one FROM names its table
    static const QRegularExpression from(QStringLiteral(R"re(\bFROM\s+"?([A-Za-z_][A-Za-z0-9_$]*)"?)re"),
                                         QRegularExpression::CaseInsensitiveOption);
    auto it = from.globalMatch(d->commandText);
    QString table;
    int count = 0;
    while (it.hasNext()) {
        const auto m = it.next();
        if (++count == 1)
            table = m.captured(1);
    }
    return count == 1 ? table : QString();
}

QString TClientDataSet::UpdateTableNameSet() const {
    return d->updateTable.trimmed();
}

void TClientDataSet::SetUpdateTableName(const QString &t) {
    d->updateTable = t;
}

// Starts a load: an open edit is dropped, the old rows go and `loading` holds until EndLoad. The
// new definitions must be in place before ResetAttrs and ClearRows, which lay out the attributes
// and the store by them.
void TClientDataSet::BeginLoad(const QList<TFieldDef> &defs) {
    const QList<TFieldDef> oldDefs = d->defs;
    if (d->Editing()) {
        d->buf.clear();
        d->editRow = -1;
        d->state = d->active ? TDataSetState::dsBrowse : TDataSetState::dsInactive;
    }
    d->defs = defs;
    d->ResetAttrs(oldDefs);
    d->ClearRows();
    d->loading = true;
}

void TClientDataSet::AppendLoadedRow(QVector<QVariant> &&values) {
    // Fixed-width text that ends in a blank goes through TrimFixedChar before it is stored; other
    // text keeps its trailing blanks.
    for (int f : d->fixedFields) {
        if (f < values.size() && values[f].typeId() == QMetaType::QString) {
            const QString s = values[f].toString();
            if (s.endsWith(QLatin1Char(' ')))
                values[f] = TDataValue::TrimFixedChar(s);
        }
    }
    d->NewRow(std::move(values));
}

// The store row and the `rows` entry are added together, since one index serves both; the caller
// then fills the cells through the writer.
TCellWriter TClientDataSet::AppendLoadedCells() {
    const int ri = d->store.AddRow();
    d->rows.push_back(Impl::Row());
    return TCellWriter(d->store, ri);
}

// Finishes a load. `order` restarts as 0, 1, 2 and so on, and the key rule, filter and index are
// tied to the new field positions before BuildView uses them. `loading` must fall before First()
// at the end, which would otherwise not reach the AfterScroll handlers.
void TClientDataSet::EndLoad() {
    ++d->version;
    d->loading = false;
    d->order.resize(d->rows.size());
    std::iota(d->order.begin(), d->order.end(), 0);
    if (d->attrs.size() != d->defs.size())
        d->attrs.resize(d->defs.size());
    d->ApplyKeyRule();
    d->active = true;
    d->state = TDataSetState::dsBrowse;

    // An error while binding the filter is held until the end: the dataset opens unfiltered, in a
    // complete state, and only then does the caller get the exception.
    std::exception_ptr filterError;
    if (d->filter) {
        try {
            d->filter->Bind(d->defs);
        } catch (...) {
            d->filtered = false;
            filterError = std::current_exception();
        }
    }
    // the key filter follows its fields to their places in the new rows, and is dropped without them
    d->filterKeyFields.clear();
    for (const QString &name : d->filterKeyNames) {
        const int f = d->FieldIndex(name);
        if (f < 0) {
            d->filterKeyNames.clear();
            d->filterKeyFields.clear();
            d->filterKeyTexts.clear();
            break;
        }
        d->filterKeyFields.push_back(f);
    }
    // A failed ResolveIndex leaves the former `keys`, whose positions belong to the old fields, so
    // they are cleared along with the names.
    try {
        d->ResolveIndex();
    } catch (const EDatabaseError &) {
        // An order over fields the new rows do not have is dropped.
        d->indexFieldNames.clear();
        d->indexName.clear();
        d->keys.clear();
    }
    d->BuildView();
    d->cur = 0;
    d->bof = true;
    d->eof = d->view.empty();
    d->EmitState();
    d->EmitData();
    if (!d->refreshing)
        d->Fire(TDataSetEvent::AfterOpen);
    First();
    if (filterError)
        std::rethrow_exception(filterError);
}

// ---- navigation

void TClientDataSet::First() {
    d->CheckActive();
    CheckBrowseMode();
    d->cur = 0;
    d->bof = true;
    d->eof = d->view.empty();
    d->EmitScroll();
}

void TClientDataSet::Last() {
    d->CheckActive();
    CheckBrowseMode();
    d->cur = qMax(0, int(d->view.size()) - 1);
    d->eof = true;
    d->bof = d->view.empty();
    d->EmitScroll();
}

// On the last row the cursor stays and only `eof` is set: starting from the first of three rows,
// the third Next ends a loop over Eof(). A pending edit is posted first.
void TClientDataSet::Next() {
    d->CheckActive();
    if (d->Editing())
        Post();
    if (d->cur + 1 < int(d->view.size())) {
        ++d->cur;
        d->bof = false;
        d->eof = false;
        d->EmitScroll();
    } else {
        d->eof = true;
    }
}

void TClientDataSet::Prior() {
    d->CheckActive();
    if (d->Editing())
        Post();
    if (d->cur > 0 && !d->view.empty()) {
        --d->cur;
        d->bof = false;
        d->eof = false;
        d->EmitScroll();
    } else {
        d->bof = true;
    }
}

// Returns the number of rows really moved, negative when going back. In a view of five rows at
// position 3, MoveBy(4) aims at 7, stops at 4, sets `eof` and returns 1; landing exactly on the
// last row leaves `eof` off.
int TClientDataSet::MoveBy(int distance) {
    d->CheckActive();
    CheckBrowseMode();
    if (d->view.empty()) {
        d->eof = d->bof = true;
        return 0;
    }
    const int target = d->cur + distance;
    const int last = int(d->view.size()) - 1;
    const int dest = qBound(0, target, last);
    const int moved = dest - d->cur;
    d->cur = dest;
    d->eof = target > last;
    d->bof = target < 0;
    if (moved != 0)
        d->EmitScroll();
    return moved;
}

bool TClientDataSet::Eof() const {
    return !d->active || d->eof;
}
bool TClientDataSet::Bof() const {
    return !d->active || d->bof;
}

// Counts from 1 within the view; 0 means an empty view and -1 a closed dataset.
int TClientDataSet::RecNo() const {
    if (!d->active)
        return -1;
    if (d->view.empty())
        return 0;
    return d->cur + 1;
}

// Numbers out of range are clamped, not refused: 9 in a view of five rows goes to record 5.
void TClientDataSet::SetRecNo(int recNo) {
    d->CheckActive();
    CheckBrowseMode();
    if (d->view.empty())
        return;
    d->ScrollTo(qBound(1, recNo, int(d->view.size())) - 1);
}

int TClientDataSet::RecordCount() const {
    return d->active ? int(d->view.size()) : 0;
}
bool TClientDataSet::IsEmpty() const {
    return RecordCount() == 0;
}

// The bookmark is the row's id and not its position, so it survives sorting and filtering. Ids
// start at 1, which leaves 0 for no row.
TClientDataSet::TBookmark TClientDataSet::GetBookmark() const {
    const int ri = d->active ? d->CurrentRow() : -1;
    return ri < 0 ? 0 : d->RowId(ri);
}

bool TClientDataSet::BookmarkValid(TBookmark b) const {
    const int ri = d->RowIndex(b);
    return ri >= 0 && std::find(d->view.begin(), d->view.end(), ri) != d->view.end();
}

// Raises for a row that the filter hides as well as for one that is gone; BookmarkValid makes the
// same test without raising.
void TClientDataSet::GotoBookmark(TBookmark b) {
    d->CheckActive();
    CheckBrowseMode();
    const int ri = d->RowIndex(b);
    const auto it = ri < 0 ? d->view.end() : std::find(d->view.begin(), d->view.end(), ri);
    if (it == d->view.end())
        d->Fail(QStringLiteral("Registro não encontrado"));
    d->ScrollTo(int(it - d->view.begin()));
}

// ---- UI link

void TClientDataSet::DisableControls() {
    ++d->controlsDisabled;
}

// Calls nest, and only the one that matches the outermost DisableControls sends the signals; one
// too many is ignored. AfterScroll handlers are not run again here.
void TClientDataSet::EnableControls() {
    if (d->controlsDisabled == 0)
        return;
    if (--d->controlsDisabled == 0) {
        d->EmitData();
        if (!d->loading)
            emit Scrolled(RecNo());
    }
}

bool TClientDataSet::ControlsDisabled() const {
    return d->controlsDisabled > 0;
}

void TClientDataSet::AddHandler(TDataSetEvent ev, TDataSetNotify fn) {
    d->handlers[size_t(ev)].push_back(std::move(fn));
}
void TClientDataSet::ClearHandlers(TDataSetEvent ev) {
    d->handlers[size_t(ev)].clear();
}

bool TClientDataSet::InterposerRules() const {
    return d->interposer;
}

// Switched on while the dataset is closed, the rule gets its fields from EndLoad at the next load.
void TClientDataSet::SetInterposerRules(bool on) {
    d->interposer = on;
    if (!on)
        d->keyField = d->dbField = -1;
    else if (d->active)
        d->ApplyKeyRule();
}

// The policy is not tied to one dataset. A dataset already open keeps the positions found earlier
// until its next load or a call of SetInterposerRules(true).
void TClientDataSet::SetKeyPolicy(TKeyPolicy policy) {
    keyPolicy() = std::move(policy);
}

void TClientDataSet::SetEntityProvider(std::function<QVariant()> fn) {
    entityProvider() = std::move(fn);
}
void TClientDataSet::SetNegativeKeySource(std::function<qint64()> fn) {
    negativeKeySource() = std::move(fn);
}

void TClientDataSet::ReleaseKeptBlocks() {
    ReleaseKeptColumnBlocks();
}

// ---- raw access

int TClientDataSet::ViewRowId(int viewIndex) const {
    if (viewIndex < 0 || viewIndex >= int(d->view.size()))
        return 0;
    return d->RowId(d->view[size_t(viewIndex)]);
}

// Only the edit of an existing row has a pending buffer under a row id; a row being inserted has
// none yet and is not reachable here.
QVariant TClientDataSet::RowValue(int rowId, int fieldIndex) const {
    // The row being edited shows its pending values.
    const int ri = d->RowIndex(rowId);
    if (ri < 0)
        return QVariant();
    if (d->state == TDataSetState::dsEdit && ri == d->editRow)
        return d->buf.value(fieldIndex);
    return d->store.Get(ri, fieldIndex);
}

// Serves callers that changed cells directly. Raising `version` makes KeyRows group again; without
// it, a key filter would miss rows whose key changed.
void TClientDataSet::ResyncView() {
    if (!d->active)
        return;
    CheckBrowseMode();
    ++d->version; // values may have changed behind the dataset's back
    d->RebuildKeep();
}
