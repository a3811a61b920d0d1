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

namespace {
const QVariant kNull;

std::function<QVariant()> &entityProvider() {
    static std::function<QVariant()> fn;
    return fn;
}

std::function<qint64()> &negativeKeySource() {
    static std::function<qint64()> fn;
    return fn;
}

QStringList splitNames(const QString &names) {
    QStringList out;
    for (const QString &p : names.split(QLatin1Char(';'))) {
        const QString t = p.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

bool containsName(const QString &list, const QString &name) {
    for (const QString &n : splitNames(list))
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString kindWord(TFieldType t) {
    switch (t) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
        return QStringLiteral("inteiro");
    case TFieldType::ftFloat:
        return QStringLiteral("de ponto flutuante");
    case TFieldType::ftCurrency:
        return QStringLiteral("monetário");
    case TFieldType::ftDate:
        return QStringLiteral("de data");
    case TFieldType::ftTime:
        return QStringLiteral("de hora");
    case TFieldType::ftTimeStamp:
        return QStringLiteral("de data e hora");
    case TFieldType::ftBoolean:
        return QStringLiteral("lógico");
    default:
        return QStringLiteral("de texto");
    }
}

bool isTextType(TFieldType t) {
    return t == TFieldType::ftString || t == TFieldType::ftFixedChar || t == TFieldType::ftMemo;
}
} // namespace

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

QString QuotedFilterStr(const QString &value) {
    QString s = value;
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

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

int Impl::RowIndex(int rowId) const {
    const qint64 i = qint64(rowId) - idBase - 1;
    if (i < 0 || i >= qint64(rows.size()) || !rows[size_t(i)].alive)
        return -1;
    return int(i);
}

const QVariant &Impl::Value(int field) const {
    if (probe >= 0) {
        const auto &v = rows[size_t(probe)].values;
        return field >= 0 && field < v.size() ? v[field] : kNull;
    }
    if (Editing())
        return field >= 0 && field < buf.size() ? buf[field] : kNull;
    if (!active || view.empty())
        return kNull;
    const auto &v = rows[size_t(view[size_t(cur)])].values;
    return field >= 0 && field < v.size() ? v[field] : kNull;
}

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

void Impl::EmitScroll() {
    if (!handlers[size_t(TDataSetEvent::AfterScroll)].empty() && !loading)
        Fire(TDataSetEvent::AfterScroll);
    if (!Quiet())
        emit q->Scrolled(q->RecNo());
}

bool Impl::Passes(int ri) {
    const Row &r = rows[size_t(ri)];
    if (!r.alive || r.status == TUpdateStatus::usDeleted)
        return false;
    if (!filtered)
        return true;
    if (filter && filter->Bound() && !filter->Matches(r.values.Span(), filterOptions))
        return false;
    if (predicate) {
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

void Impl::BuildView() {
    view.clear();
    view.reserve(order.size());
    for (int ri : order)
        if (Passes(ri))
            view.push_back(ri);
    if (!keys.empty())
        std::stable_sort(view.begin(), view.end(), [this](int a, int b) { return CompareRows(a, b) < 0; });
}

int Impl::CompareRows(int a, int b) const {
    const auto &va = rows[size_t(a)].values;
    const auto &vb = rows[size_t(b)].values;
    for (const SortKey &k : keys) {
        const QVariant &x = k.field < va.size() ? va[k.field] : kNull;
        const QVariant &y = k.field < vb.size() ? vb[k.field] : kNull;
        const int c = TDataValue::Compare(x, y, TDataValue::CompareOptions{k.ci, k.fixed});
        if (c != 0)
            return k.desc ? -c : c;
    }
    return 0;
}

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

int Impl::CompareWithKey(int rowIndex, const QVector<QVariant> &wanted) const {
    const auto &row = rows[size_t(rowIndex)].values;
    for (int i = 0; i < wanted.size(); ++i) {
        const SortKey &k = keys[size_t(i)];
        const int c =
            TDataValue::Compare(row.at(k.field), wanted.at(i), TDataValue::CompareOptions{k.ci, k.fixed});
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
    const int row = CurrentRow();
    BuildView();
    Place(row, 0, true);
    EmitData();
    EmitScroll();
}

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

void Impl::CompactOrder() {
    order.erase(
        std::remove_if(order.begin(), order.end(), [this](int ri) { return !rows[size_t(ri)].alive; }),
        order.end());
}

void Impl::ClearRows() {
    idBase += int(rows.size());
    rows.clear();
    store.Clear();
    origs.clear();
    order.clear();
    view.clear();
    cur = 0;
    eof = bof = true;
}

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

void Impl::ApplyKeyRule() {
    keyField = dbField = -1;
    if (!interposer)
        return;
    for (int i = 0; i < defs.size(); ++i) {
        TFieldDef &f = defs[i];
        const QString up = f.Name.toUpper();
        if (up.startsWith(QLatin1String("PK_"))) {
            if (keyField < 0 && up != QLatin1String("PK_AD_REQ") && up != QLatin1String("PK_ORIGEM")) {
                keyField = i;
                f.ProviderFlags |= pfInKey | pfInWhere;
            } else {
                f.ProviderFlags &= ~pfInKey;
            }
        } else if (up == QLatin1String("DB")) {
            dbField = i;
            f.ProviderFlags |= pfInKey | pfInWhere;
        }
    }
}

void Impl::NewRowRule() {
    if (!interposer)
        return;
    // The new-row defaults must never stop an insert.
    try {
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
            bool needs = TDataValue::IsNull(v);
            if (!needs) {
                QVariant num;
                needs = TDataValue::Convert(v, TFieldType::ftFloat, num) && !TDataValue::IsNull(num) &&
                        num.toDouble() <= 0;
            }
            if (needs) {
                QSet<qint64> used;
                for (const Row &r : rows) {
                    if (!r.alive || keyField >= r.values.size())
                        continue;
                    QVariant k;
                    if (TDataValue::Convert(r.values[keyField], TFieldType::ftLargeint, k) &&
                        !TDataValue::IsNull(k))
                        used.insert(k.toLongLong());
                }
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

void Impl::AcceptRow(int ri) {
    Row &r = rows[size_t(ri)];
    if (r.status == TUpdateStatus::usDeleted)
        r.alive = false;
    r.status = TUpdateStatus::usUnmodified;
    origs.remove(ri);
}

void Impl::RevertRow(int ri) {
    Row &r = rows[size_t(ri)];
    switch (r.status) {
    case TUpdateStatus::usInserted:
        r.alive = false;
        break;
    case TUpdateStatus::usModified:
    case TUpdateStatus::usDeleted:
        if (origs.contains(ri))
            r.values.Assign(origs.value(ri));
        break;
    case TUpdateStatus::usUnmodified:
        break;
    }
    r.status = TUpdateStatus::usUnmodified;
    origs.remove(ri);
}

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
    cacheCount = -1;
    fixedFields.clear();
    for (int i = 0; i < defs.size(); ++i)
        if (defs.at(i).DataType == TFieldType::ftFixedChar)
            fixedFields.push_back(i);
}

// ======================================================================== TField

const TFieldDef &TField::Def() const {
    return m_ds->d->defs.at(m_index);
}
QString TField::FieldName() const {
    return Def().Name;
}
TFieldType TField::DataType() const {
    return Def().DataType;
}
int TField::Size() const {
    return Def().Size;
}
bool TField::IsNull() const {
    return TDataValue::IsNull(m_ds->d->Value(m_index));
}
QVariant TField::Value() const {
    return m_ds->d->Value(m_index);
}

QVariant TField::OldValue() const {
    const Impl &d = *m_ds->d;
    if (d.state == TDataSetState::dsInsert)
        return QVariant();
    int ri = d.state == TDataSetState::dsEdit ? d.editRow : d.CurrentRow();
    if (d.probe >= 0)
        ri = d.probe;
    if (ri < 0)
        return QVariant();
    const TRowSpan original = d.Original(ri);
    return m_index >= 0 && size_t(m_index) < original.size() ? original[size_t(m_index)] : QVariant();
}

QString TField::AsString() const {
    const QVariant &v = m_ds->d->Value(m_index);
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    return TDataValue::ToText(v);
}

namespace {
[[noreturn]] void badRead(const TField &f, const QVariant &v, TFieldType target) {
    throw EDatabaseError(QStringLiteral("'%1' não é um valor %2 válido para o campo '%3'")
                             .arg(TDataValue::ToText(v), kindWord(target), f.FieldName()));
}

QVariant readAs(const TField &f, const QVariant &v, TFieldType target) {
    QVariant out;
    if (!TDataValue::Convert(v, target, out))
        badRead(f, v, target);
    return out;
}
} // namespace

int TField::AsInteger() const {
    const QVariant &v = m_ds->d->Value(m_index);
    if (v.typeId() == QMetaType::Int)
        return v.toInt();
    if (TDataValue::IsNull(v))
        return 0;
    return int(readAs(*this, v, TFieldType::ftLargeint).toLongLong());
}

qint64 TField::AsLargeInt() const {
    const QVariant &v = m_ds->d->Value(m_index);
    if (TDataValue::IsNull(v))
        return 0;
    return readAs(*this, v, TFieldType::ftLargeint).toLongLong();
}

double TField::AsFloat() const {
    const QVariant &v = m_ds->d->Value(m_index);
    if (TDataValue::IsNull(v))
        return 0;
    return readAs(*this, v, TFieldType::ftFloat).toDouble();
}

Currency TField::AsCurrency() const {
    const QVariant &v = m_ds->d->Value(m_index);
    if (TDataValue::IsNull(v))
        return Currency();
    return readAs(*this, v, TFieldType::ftCurrency).value<Currency>();
}

QDateTime TField::AsDateTime() const {
    const QVariant &v = m_ds->d->Value(m_index);
    if (TDataValue::IsNull(v))
        return QDateTime();
    return readAs(*this, v, TFieldType::ftTimeStamp).toDateTime();
}

QDate TField::AsDate() const {
    return AsDateTime().date();
}

bool TField::AsBoolean() const {
    const QVariant &v = m_ds->d->Value(m_index);
    if (TDataValue::IsNull(v))
        return false;
    return readAs(*this, v, TFieldType::ftBoolean).toBool();
}

QByteArray TField::AsBytes() const {
    const QVariant &v = m_ds->d->Value(m_index);
    if (TDataValue::KindOf(v) == TDataValue::Kind::Bytes)
        return v.toByteArray();
    if (TDataValue::IsNull(v))
        return QByteArray();
    return ToAnsi(TDataValue::ToText(v));
}

void TField::SetValue(const QVariant &v) {
    Impl &d = *m_ds->d;
    if (!d.Editing())
        d.Fail(QStringLiteral("Dataset não está em modo de edição ou inserção"));
    QVariant out;
    if (!TDataValue::Convert(v, DataType(), out))
        throw EDatabaseError(QStringLiteral("'%1' não é um valor %2 válido para o campo '%3'")
                                 .arg(TDataValue::ToText(v), kindWord(DataType()), FieldName()));
    if (m_index >= d.buf.size())
        d.buf.resize(d.defs.size());
    d.buf[m_index] = std::move(out);
    if (!d.Quiet())
        emit m_ds->RecordChanged(m_ds->RecNo());
}

void TField::SetAsString(const QString &v) {
    SetValue(v);
}
void TField::SetAsInteger(int v) {
    SetValue(v);
}
void TField::SetAsLargeInt(qint64 v) {
    SetValue(qlonglong(v));
}
void TField::SetAsFloat(double v) {
    SetValue(v);
}
void TField::SetAsCurrency(const Currency &v) {
    SetValue(QVariant::fromValue(v));
}
void TField::SetAsDateTime(const QDateTime &v) {
    SetValue(v.isValid() ? QVariant(v) : QVariant());
}
void TField::SetAsBoolean(bool v) {
    SetValue(v);
}
void TField::SetAsBytes(const QByteArray &v) {
    SetValue(v);
}
void TField::Clear() {
    SetValue(QVariant());
}

TProviderFlags TField::ProviderFlags() const {
    return Def().ProviderFlags;
}
void TField::SetProviderFlags(TProviderFlags f) {
    m_ds->d->defs[m_index].ProviderFlags = f;
}
bool TField::Required() const {
    return Def().Required;
}
void TField::SetRequired(bool r) {
    m_ds->d->defs[m_index].Required = r;
}

namespace {
Impl::FieldAttr &attrOf(Impl &d, int i) {
    if (d.attrs.size() < d.defs.size())
        d.attrs.resize(d.defs.size());
    return d.attrs[i];
}
} // namespace

QString TField::DisplayLabel() const {
    const QString &l = attrOf(*m_ds->d, m_index).label;
    return l.isEmpty() ? FieldName() : l;
}
void TField::SetDisplayLabel(const QString &s) {
    attrOf(*m_ds->d, m_index).label = s;
}

int TField::DisplayWidth() const {
    const int w = attrOf(*m_ds->d, m_index).width;
    if (w >= 0)
        return w;
    switch (DataType()) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
        return qMax(1, Size());
    case TFieldType::ftDate:
        return 10;
    case TFieldType::ftTime:
        return 8;
    case TFieldType::ftTimeStamp:
        return 18;
    case TFieldType::ftBoolean:
        return 5;
    case TFieldType::ftSmallint:
        return 6;
    case TFieldType::ftLargeint:
        return 15;
    default:
        return 10;
    }
}
void TField::SetDisplayWidth(int w) {
    attrOf(*m_ds->d, m_index).width = w;
}
bool TField::Visible() const {
    return attrOf(*m_ds->d, m_index).visible;
}
void TField::SetVisible(bool v) {
    attrOf(*m_ds->d, m_index).visible = v;
}

Qt::Alignment TField::Alignment() const {
    const Impl::FieldAttr &a = attrOf(*m_ds->d, m_index);
    if (a.alignSet)
        return a.align;
    switch (DataType()) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TFieldType::ftBoolean:
        return Qt::AlignCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}
void TField::SetAlignment(Qt::Alignment al) {
    Impl::FieldAttr &a = attrOf(*m_ds->d, m_index);
    a.alignSet = true;
    a.align = al;
}

// ======================================================================== TClientDataSet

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

void TClientDataSet::CreateDataSet() {
    if (d->defs.isEmpty())
        d->Fail(QStringLiteral("Nenhum campo definido para o conjunto de dados"));
    if (d->Editing())
        Cancel();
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

void TClientDataSet::Refresh() {
    d->CheckActive();
    CheckBrowseMode();
    d->Fire(TDataSetEvent::BeforeRefresh);
    const int recNo = RecNo();
    if (d->provider) {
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
    Impl::Row r = d->NewRow(std::move(values));
    for (int f : d->fixedFields) {
        QVariant &v = r.values[f];
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString();
            if (s.endsWith(QLatin1Char(' ')))
                v = TDataValue::TrimFixedChar(s);
        }
    }
    d->rows.push_back(std::move(r));
}

QVariant *TClientDataSet::AppendLoadedCells() {
    Impl::Row r;
    r.values = d->store.Allocate(int(d->defs.size()));
    d->rows.push_back(r);
    return d->rows.back().values.data();
}

void TClientDataSet::EndLoad() {
    d->loading = false;
    d->order.resize(d->rows.size());
    std::iota(d->order.begin(), d->order.end(), 0);
    if (d->attrs.size() != d->defs.size())
        d->attrs.resize(d->defs.size());
    d->ApplyKeyRule();
    d->active = true;
    d->state = TDataSetState::dsBrowse;

    std::exception_ptr filterError;
    if (d->filter) {
        try {
            d->filter->Bind(d->defs);
        } catch (...) {
            d->filtered = false;
            filterError = std::current_exception();
        }
    }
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

int TClientDataSet::RecNo() const {
    if (!d->active)
        return -1;
    if (d->view.empty())
        return 0;
    return d->cur + 1;
}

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

TClientDataSet::TBookmark TClientDataSet::GetBookmark() const {
    const int ri = d->active ? d->CurrentRow() : -1;
    return ri < 0 ? 0 : d->RowId(ri);
}

bool TClientDataSet::BookmarkValid(TBookmark b) const {
    const int ri = d->RowIndex(b);
    return ri >= 0 && std::find(d->view.begin(), d->view.end(), ri) != d->view.end();
}

void TClientDataSet::GotoBookmark(TBookmark b) {
    d->CheckActive();
    CheckBrowseMode();
    const int ri = d->RowIndex(b);
    const auto it = ri < 0 ? d->view.end() : std::find(d->view.begin(), d->view.end(), ri);
    if (it == d->view.end())
        d->Fail(QStringLiteral("Registro não encontrado"));
    d->ScrollTo(int(it - d->view.begin()));
}

// ---- editing

void TClientDataSet::Insert() {
    d->CheckActive();
    CheckBrowseMode();
    d->Fire(TDataSetEvent::BeforeInsert);
    const int row = d->CurrentRow();
    const auto it = row < 0 ? d->order.end() : std::find(d->order.begin(), d->order.end(), row);
    d->StartInsert(int(it - d->order.begin()), false);
}

void TClientDataSet::Append() {
    d->CheckActive();
    CheckBrowseMode();
    d->Fire(TDataSetEvent::BeforeInsert);
    d->StartInsert(int(d->order.size()), true);
}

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
    d->buf = d->rows[size_t(d->editRow)].values.ToVector();
    d->state = TDataSetState::dsEdit;
    d->EmitState();
    d->Fire(TDataSetEvent::AfterEdit);
}

void TClientDataSet::Post() {
    if (!d->active || !d->Editing())
        return;
    d->Fire(TDataSetEvent::BeforePost);
    for (int i = 0; i < d->defs.size(); ++i)
        if (d->defs.at(i).Required && TDataValue::IsNull(d->buf.value(i)))
            throw EDatabaseError(QStringLiteral("Campo '%1' precisa ter um valor").arg(d->defs.at(i).Name));

    const bool sorted = d->filtered || !d->keys.empty();
    int rowIndex = -1;
    if (d->state == TDataSetState::dsInsert) {
        d->rows.push_back(d->NewRow(std::move(d->buf),
                                    d->logChanges ? TUpdateStatus::usInserted : TUpdateStatus::usUnmodified));
        rowIndex = int(d->rows.size()) - 1;
        const int at = qBound(0, d->insertAt, int(d->order.size()));
        d->order.insert(d->order.begin() + at, rowIndex);
        if (!sorted) {
            const int pos = d->appending || d->view.empty() ? int(d->view.size()) : d->cur;
            d->view.insert(d->view.begin() + pos, rowIndex);
            d->cur = pos;
        }
    } else {
        rowIndex = d->editRow;
        Impl::Row &r = d->rows[size_t(rowIndex)];
        if (d->logChanges && r.status == TUpdateStatus::usUnmodified) {
            d->origs.insert(rowIndex, r.values.ToVector());
            r.status = TUpdateStatus::usModified;
        }
        r.values.Assign(std::move(d->buf));
    }
    d->buf.clear();
    d->editRow = -1;
    d->state = TDataSetState::dsBrowse;
    const int oldPos = d->cur;
    if (sorted) {
        d->BuildView();
        d->Place(rowIndex, oldPos, false);
    } else {
        d->eof = d->bof = false;
    }
    d->EmitState();
    d->EmitData();
    d->Fire(TDataSetEvent::AfterPost);
}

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
    if (r.status == TUpdateStatus::usInserted || !d->logChanges) {
        r.alive = false;
        r.values.Reset();
        d->origs.remove(ri);
        const auto it = std::find(d->order.begin(), d->order.end(), ri);
        if (it != d->order.end())
            d->order.erase(it);
    } else {
        r.status = TUpdateStatus::usDeleted;
    }
    d->view.erase(d->view.begin() + d->cur);
    if (d->cur >= int(d->view.size()))
        d->cur = qMax(0, int(d->view.size()) - 1);
    d->eof = d->view.empty();
    d->bof = d->view.empty();
    d->EmitData();
    d->EmitScroll();
    d->Fire(TDataSetEvent::AfterDelete);
}

void TClientDataSet::CheckBrowseMode() {
    if (d->active && d->Editing())
        Post();
}

void TClientDataSet::EmptyDataSet() {
    d->CheckActive();
    if (d->Editing())
        Cancel();
    d->ClearRows();
    d->EmitData();
    d->EmitScroll();
}

int TClientDataSet::ChangeCount() const {
    int n = 0;
    for (const Impl::Row &r : d->rows)
        if (r.alive && r.status != TUpdateStatus::usUnmodified)
            ++n;
    return n;
}

QList<TDeltaRecord> TClientDataSet::Delta() const {
    QList<TDeltaRecord> out;
    for (size_t i = 0; i < d->rows.size(); ++i) {
        const Impl::Row &r = d->rows[i];
        if (!r.alive || r.status == TUpdateStatus::usUnmodified)
            continue;
        TDeltaRecord rec;
        rec.RowId = d->RowId(int(i));
        rec.Status = r.status;
        if (r.status != TUpdateStatus::usInserted) {
            const TRowSpan original = d->Original(int(i));
            rec.OldValues = QVector<QVariant>(original.begin(), original.end());
        }
        if (r.status != TUpdateStatus::usDeleted)
            rec.NewValues = r.values.ToVector();
        out << rec;
    }
    return out;
}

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
        const int ri = d->RowIndex(id);
        if (ri >= 0)
            d->AcceptRow(ri);
    }
    d->CompactOrder();
}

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
    const int ri = d->state == TDataSetState::dsEdit ? d->editRow : (d->active ? d->CurrentRow() : -1);
    return ri < 0 ? TUpdateStatus::usUnmodified : d->rows[size_t(ri)].status;
}

bool TClientDataSet::LogChanges() const {
    return d->logChanges;
}
void TClientDataSet::SetLogChanges(bool on) {
    d->logChanges = on;
}

int TClientDataSet::ApplyUpdates(int maxErrors) {
    if (!d->provider)
        throw EDatabaseError(QStringLiteral("Provedor não definido para o conjunto de dados %1").arg(Name()));
    CheckBrowseMode();
    if (ChangeCount() == 0)
        return 0;
    QList<QPair<int, QString>> errors;
    const int refused = d->provider->ApplyUpdates(*this, maxErrors, errors);
    if (maxErrors == -1 || refused <= maxErrors) {
        QSet<int> bad;
        for (const auto &e : errors)
            bad.insert(e.first);
        QList<int> applied;
        for (size_t i = 0; i < d->rows.size(); ++i) {
            const Impl::Row &r = d->rows[i];
            if (r.alive && r.status != TUpdateStatus::usUnmodified && !bad.contains(d->RowId(int(i))))
                applied << d->RowId(int(i));
        }
        // the change log keeps the rows until the database has made them permanent
        QPointer<TClientDataSet> self(this);
        d->provider->WhenApplied([self, applied] {
            if (!self)
                return;
            for (int id : applied) {
                const int ri = self->d->RowIndex(id);
                if (ri >= 0)
                    self->d->AcceptRow(ri);
            }
            self->d->CompactOrder();
            if (self->d->active)
                self->d->RebuildKeep();
        });
    }
    if (d->onReconcile) {
        for (const auto &e : errors) {
            const int ri = d->RowIndex(e.first);
            if (ri < 0)
                continue;
            const auto pos = std::find(d->view.begin(), d->view.end(), ri);
            if (pos != d->view.end()) {
                d->cur = int(pos - d->view.begin());
                d->eof = d->bof = false;
            }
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

void TClientDataSet::SetOnReconcileError(TReconcileErrorEvent e) {
    d->onReconcile = std::move(e);
}

// ---- filter

QString TClientDataSet::Filter() const {
    return d->filterText;
}

void TClientDataSet::SetFilter(const QString &expr) {
    std::unique_ptr<TFilterExpression> parsed;
    if (!expr.trimmed().isEmpty()) {
        parsed = std::make_unique<TFilterExpression>(expr);
        if (!d->defs.isEmpty())
            parsed->Bind(d->defs);
    }
    CheckBrowseMode();
    d->filterText = expr;
    d->filter = std::move(parsed);
    if (d->active && d->filtered)
        d->RebuildKeep();
}

bool TClientDataSet::Filtered() const {
    return d->filtered;
}

void TClientDataSet::SetFiltered(bool on) {
    if (on == d->filtered)
        return;
    CheckBrowseMode();
    d->filtered = on;
    if (d->active)
        d->RebuildKeep();
}

TFilterOptions TClientDataSet::FilterOptions() const {
    return d->filterOptions;
}

void TClientDataSet::SetFilterOptions(TFilterOptions o) {
    if (o == d->filterOptions)
        return;
    CheckBrowseMode();
    d->filterOptions = o;
    if (d->active && d->filtered)
        d->RebuildKeep();
}

void TClientDataSet::SetFilterPredicate(std::function<bool(TClientDataSet &)> pred) {
    CheckBrowseMode();
    d->predicate = std::move(pred);
    if (d->active && d->filtered)
        d->RebuildKeep();
}

// ---- indexes

QString TClientDataSet::IndexFieldNames() const {
    return d->indexFieldNames;
}

void TClientDataSet::SetIndexFieldNames(const QString &fields) {
    CheckBrowseMode();
    const QString oldFields = d->indexFieldNames, oldName = d->indexName;
    d->indexFieldNames = fields.trimmed();
    d->indexName.clear();
    if (!d->defs.isEmpty()) {
        try {
            d->ResolveIndex();
        } catch (...) {
            d->indexFieldNames = oldFields;
            d->indexName = oldName;
            throw;
        }
    }
    if (d->active)
        d->RebuildKeep();
}

QList<TIndexDef> &TClientDataSet::IndexDefs() {
    return d->indexDefs;
}

void TClientDataSet::AddIndex(const QString &name, const QString &fields, TIndexOptions options,
                              const QString &descFields, const QString &caseInsFields) {
    TIndexDef def;
    def.Name = name;
    def.Fields = fields;
    def.Options = options;
    def.DescFields = descFields;
    def.CaseInsFields = caseInsFields;
    for (TIndexDef &x : d->indexDefs) {
        if (x.Name.compare(name, Qt::CaseInsensitive) == 0) {
            x = def;
            if (d->indexName.compare(name, Qt::CaseInsensitive) == 0 && d->active) {
                d->ResolveIndex();
                d->RebuildKeep();
            }
            return;
        }
    }
    d->indexDefs << def;
}

QString TClientDataSet::IndexName() const {
    return d->indexName;
}

void TClientDataSet::SetIndexName(const QString &name) {
    CheckBrowseMode();
    const QString n = name.trimmed();
    const bool natural = n.isEmpty() || n.compare(QLatin1String("DEFAULT_ORDER"), Qt::CaseInsensitive) == 0;
    if (!natural) {
        bool found = false;
        for (const TIndexDef &x : d->indexDefs)
            found = found || x.Name.compare(n, Qt::CaseInsensitive) == 0;
        if (!found)
            d->Fail(QStringLiteral("Índice '%1' não encontrado").arg(n));
    }
    const QString oldFields = d->indexFieldNames, oldName = d->indexName;
    d->indexName = natural ? QString() : n;
    d->indexFieldNames.clear();
    if (!d->defs.isEmpty()) {
        try {
            d->ResolveIndex();
        } catch (...) {
            d->indexFieldNames = oldFields;
            d->indexName = oldName;
            d->ResolveIndex();
            throw;
        }
    }
    if (d->active)
        d->RebuildKeep();
}

// ---- search

namespace {
struct KeyMatch {
    int field;
    QVariant value;
    bool text;  // compare as text (partial key, case)
    bool fixed; // CHAR: trailing blanks do not count
};
} // namespace

// Position in the view of the first row matching the values, or -1; the cursor does not move.
int Impl::FindInView(const QString &keyFields, const QVariantList &values, TLocateOptions options) {
    const QStringList names = splitNames(keyFields);
    if (names.isEmpty() || names.size() != values.size())
        Fail(QStringLiteral("Número de valores diferente do número de campos em '%1'").arg(keyFields));
    std::vector<KeyMatch> keys;
    for (int i = 0; i < names.size(); ++i) {
        const int f = FieldIndexOrFail(names.at(i));
        KeyMatch k{f, values.at(i), false, defs.at(f).DataType == TFieldType::ftFixedChar};
        const TFieldType t = defs.at(f).DataType;
        QVariant conv;
        if (TDataValue::Convert(values.at(i), t, conv))
            k.value = conv;
        k.text = isTextType(t);
        keys.push_back(k);
    }
    const bool ci = options & loCaseInsensitive;
    const bool partial = options & loPartialKey;
    for (size_t pos = 0; pos < view.size(); ++pos) {
        const auto &row = rows[size_t(view[pos])].values;
        bool all = true;
        for (const KeyMatch &k : keys) {
            const QVariant &v = row.at(k.field);
            if (TDataValue::IsNull(k.value)) {
                all = TDataValue::IsNull(v);
            } else if (TDataValue::IsNull(v)) {
                all = false;
            } else if (k.text && partial) {
                all = TDataValue::ToText(v).startsWith(TDataValue::ToText(k.value),
                                                       ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
            } else {
                all = TDataValue::Compare(v, k.value, TDataValue::CompareOptions{ci && k.text, k.fixed}) == 0;
            }
            if (!all)
                break;
        }
        if (all)
            return int(pos);
    }
    return -1;
}

bool TClientDataSet::Locate(const QString &keyFields, const QVariantList &values, TLocateOptions options) {
    d->CheckActive();
    CheckBrowseMode();
    const int pos = d->FindInView(keyFields, values, options);
    if (pos < 0)
        return false;
    d->ScrollTo(pos);
    return true;
}

bool TClientDataSet::Locate(const QString &keyField, const QVariant &value, TLocateOptions options) {
    if (value.typeId() == QMetaType::QVariantList && splitNames(keyField).size() > 1)
        return Locate(keyField, value.toList(), options);
    return Locate(keyField, QVariantList{value}, options);
}

QVariant TClientDataSet::Lookup(const QString &keyFields, const QVariantList &values,
                                const QString &resultFields) {
    d->CheckActive();
    CheckBrowseMode();
    // Looking up reads the found row in place: the cursor, the grids and the scroll handlers of a
    // master-detail pair are left as they were.
    const int pos = d->FindInView(keyFields, values, 0);
    if (pos < 0)
        return QVariant();
    const QStringList names = splitNames(resultFields);
    const auto &row = d->rows[size_t(d->view[size_t(pos)])].values;
    if (names.size() == 1)
        return row.value(d->FieldIndexOrFail(names.first()));
    QVariantList list;
    for (const QString &n : names)
        list << row.value(d->FieldIndexOrFail(n));
    return list;
}

bool TClientDataSet::FindKey(const QVariantList &values) {
    d->CheckActive();
    CheckBrowseMode();
    const QVector<QVariant> wanted = d->SearchValues(values);
    for (size_t pos = 0; pos < d->view.size(); ++pos) {
        if (d->CompareWithKey(d->view[pos], wanted) == 0) {
            d->ScrollTo(int(pos));
            return true;
        }
    }
    return false;
}

void TClientDataSet::FindNearest(const QVariantList &values) {
    d->CheckActive();
    CheckBrowseMode();
    const QVector<QVariant> wanted = d->SearchValues(values);
    for (size_t pos = 0; pos < d->view.size(); ++pos) {
        if (d->CompareWithKey(d->view[pos], wanted) >= 0) {
            d->ScrollTo(int(pos));
            return;
        }
    }
    Last();
}

// ---- UI link

void TClientDataSet::DisableControls() {
    ++d->controlsDisabled;
}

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

void TClientDataSet::SetInterposerRules(bool on) {
    d->interposer = on;
    if (!on)
        d->keyField = d->dbField = -1;
    else if (d->active)
        d->ApplyKeyRule();
}

void TClientDataSet::SetEntityProvider(std::function<QVariant()> fn) {
    entityProvider() = std::move(fn);
}
void TClientDataSet::SetNegativeKeySource(std::function<qint64()> fn) {
    negativeKeySource() = std::move(fn);
}

// ---- raw access

int TClientDataSet::ViewRowId(int viewIndex) const {
    if (viewIndex < 0 || viewIndex >= int(d->view.size()))
        return 0;
    return d->RowId(d->view[size_t(viewIndex)]);
}

QVariant TClientDataSet::RowValue(int rowId, int fieldIndex) const {
    // The row being edited shows its pending values.
    const int ri = d->RowIndex(rowId);
    if (ri < 0)
        return QVariant();
    if (d->state == TDataSetState::dsEdit && ri == d->editRow)
        return d->buf.value(fieldIndex);
    return d->rows[size_t(ri)].values.value(fieldIndex);
}

void TClientDataSet::ResyncView() {
    if (!d->active)
        return;
    CheckBrowseMode();
    d->RebuildKeep();
}
