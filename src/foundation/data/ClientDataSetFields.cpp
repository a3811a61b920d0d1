// The dataset's fields: reading and writing values of the current row, display attributes.
#include "foundation/data/ClientDataSet.h"

#include "foundation/data/ClientDataSetImpl.h"
#include "foundation/data/DataValue.h"
#include "platform/Ansi.h"
#include "platform/ValueText.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <numeric>

using Impl = TClientDataSet::Impl;
using namespace cds;

// ======================================================================== TField

const TFieldDef &TField::Def() const {
    // A field keeps just its dataset and an index, so name, type and size are read from the
    // definitions on each call. The reference is good only while the definition list is not
    // altered.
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
    // A probe of 0 or more names a stored row to read, and it takes precedence over the edit
    // buffer.
    const Impl &d = *m_ds->d;
    // a row being edited reads its buffer; else the stored row, asked without building its value
    if (d.probe < 0 && d.Editing())
        return TDataValue::IsNull(d.Value(m_index));
    // Without a row to read, the field counts as null.
    const int row = d.ReadRow();
    return row < 0 || d.store.IsNull(row, m_index);
}
QVariant TField::Value() const {
    return m_ds->d->Value(m_index);
}

// Gives the value from before the logged changes, not the one from before the current edit. A row
// being inserted has no earlier value, so the result is null.
QVariant TField::OldValue() const {
    const Impl &d = *m_ds->d;
    if (d.state == TDataSetState::dsInsert)
        return QVariant();
    int ri = d.state == TDataSetState::dsEdit ? d.editRow : d.CurrentRow();
    // The probed row overrides both the edited and the current one.
    if (d.probe >= 0)
        ri = d.probe;
    if (ri < 0)
        return QVariant();
    const TRowRef original = d.Original(ri);
    // The original may hold fewer values than there are fields; an index beyond it yields null.
    return m_index >= 0 && size_t(m_index) < original.size() ? original[size_t(m_index)] : QVariant();
}

// Tries the typed column reads in turn, and each one that does not apply returns false and passes
// on to the next. The last resort is the variant from Value, which is converted to text.
QString TField::AsString() const {
    QString text;
    const TColumnStore &store = m_ds->d->store;
    const int row = m_ds->d->ReadRow();
    if (store.ReadText(row, m_index, text))
        return text;
    // a date, an integer or an amount of the column written as TDataValue::ToText writes it, without
    // the value passing through a variant first
    QDate data;
    qint64 inteiro = 0;
    Currency valor;
    if (store.ReadDate(row, m_index, data))
        return DateToStr(data);
    if (store.ReadInt64(row, m_index, inteiro))
        return QString::number(inteiro);
    if (store.ReadMoney(row, m_index, valor))
        return CurrToStr(valor);
    const QVariant &v = m_ds->d->Value(m_index);
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    return TDataValue::ToText(v);
}

namespace {
// Does not return, so readAs can use its output after the check without another branch.
[[noreturn]] void badRead(const TField &f, const QVariant &v, TFieldType target) {
    throw EDatabaseError(QStringLiteral("'%1' não é um valor %2 válido para o campo '%3'")
                             .arg(TDataValue::ToText(v), kindWord(target), f.FieldName()));
}

// Converts or throws, so a failed conversion never passes for a default value. The callers test
// for null first, because each has its own result for it.
QVariant readAs(const TField &f, const QVariant &v, TFieldType target) {
    QVariant out;
    if (!TDataValue::Convert(v, target, out))
        badRead(f, v, target);
    return out;
}
} // namespace

// The direct column read avoids building a variant. Otherwise null gives 0, which only IsNull can
// tell from a stored 0, and other kinds such as text are converted through the large integer type.
int TField::AsInteger() const {
    int n = 0;
    if (m_ds->d->store.ReadInt(m_ds->d->ReadRow(), m_index, n))
        return n;
    const QVariant &v = m_ds->d->Value(m_index);
    if (v.typeId() == QMetaType::Int)
        return v.toInt();
    if (TDataValue::IsNull(v))
        return 0;
    return int(readAs(*this, v, TFieldType::ftLargeint).toLongLong());
}

qint64 TField::AsLargeInt() const {
    qint64 n = 0;
    // Same order as AsInteger: column first, then the variant, with null as 0.
    if (m_ds->d->store.ReadInt64(m_ds->d->ReadRow(), m_index, n))
        return n;
    const QVariant &v = m_ds->d->Value(m_index);
    if (TDataValue::IsNull(v))
        return 0;
    return readAs(*this, v, TFieldType::ftLargeint).toLongLong();
}

// Has no direct column read, so it goes through Value each time. Null gives 0, and a value that
// cannot be converted throws.
double TField::AsFloat() const {
    const QVariant &v = m_ds->d->Value(m_index);
    if (TDataValue::IsNull(v))
        return 0;
    return readAs(*this, v, TFieldType::ftFloat).toDouble();
}

Currency TField::AsCurrency() const {
    Currency c;
    // Reading the amount directly from its column avoids the variant; null falls through to a
    // default Currency.
    if (m_ds->d->store.ReadMoney(m_ds->d->ReadRow(), m_index, c))
        return c;
    const QVariant &v = m_ds->d->Value(m_index);
    if (TDataValue::IsNull(v))
        return Currency();
    return readAs(*this, v, TFieldType::ftCurrency).value<Currency>();
}

QDateTime TField::AsDateTime() const {
    const QVariant &v = m_ds->d->Value(m_index);
    // Null becomes an invalid QDateTime, which SetAsDateTime turns back into null, so a null
    // survives being copied between fields.
    if (TDataValue::IsNull(v))
        return QDateTime();
    return readAs(*this, v, TFieldType::ftTimeStamp).toDateTime();
}

QDate TField::AsDate() const {
    QDate d;
    if (m_ds->d->store.ReadDate(m_ds->d->ReadRow(), m_index, d))
        return d;
    // Columns that ReadDate does not serve lose their time part here. A null ends as an invalid
    // QDate.
    return AsDateTime().date();
}

bool TField::AsBoolean() const {
    const QVariant &v = m_ds->d->Value(m_index);
    // Null reads as false, so a three-state caller has to ask IsNull.
    if (TDataValue::IsNull(v))
        return false;
    return readAs(*this, v, TFieldType::ftBoolean).toBool();
}

// Binary values come back unchanged. Others are given as their text in the ANSI encoding, so the
// integer 42 becomes the two characters 4 and 2, not its memory layout.
QByteArray TField::AsBytes() const {
    const QVariant &v = m_ds->d->Value(m_index);
    if (TDataValue::KindOf(v) == TDataValue::Kind::Bytes)
        return v.toByteArray();
    if (TDataValue::IsNull(v))
        return QByteArray();
    return ToAnsi(TDataValue::ToText(v));
}

// The typed setters and Clear all end here, so the state check and the conversion hold for them
// too. Only the edit buffer is written; the store changes in Post.
void TField::SetValue(const QVariant &v) {
    Impl &d = *m_ds->d;
    if (!d.Editing())
        d.Fail(QStringLiteral("Dataset não está em modo de edição ou inserção"));
    // Converted to the column's type before the buffer is touched, so a value that is refused
    // leaves the old one in place.
    QVariant out;
    if (!TDataValue::Convert(v, DataType(), out))
        throw EDatabaseError(QStringLiteral("'%1' não é um valor %2 válido para o campo '%3'")
                                 .arg(TDataValue::ToText(v), kindWord(DataType()), FieldName()));
    // An amount is kept as its column keeps it: more decimals than the column holds are rounded
    // (half away from zero) as the database rounds them on writing, so what the dataset holds is
    // what was stored, and the next write's compare finds the row again.
    if (DataType() == TFieldType::ftCurrency && m_index < d.defs.size() && d.defs[m_index].Scale > 0 &&
        d.defs[m_index].Scale < 4 && TDataValue::KindOf(out) == TDataValue::Kind::Money)
        out = QVariant::fromValue(out.value<Currency>().Round(d.defs[m_index].Scale));
    // A buffer shorter than the definitions is widened to full length, with the added values null.
    if (m_index >= d.buf.size())
        d.buf.resize(d.defs.size());
    d.buf[m_index] = std::move(out);
    // The signal is held back while the dataset is quiet, but the value is written all the same.
    if (!d.Quiet())
        emit m_ds->RecordChanged(m_ds->RecNo());
}

// The text is converted to the column's type, so on a numeric column unparsable text throws.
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
// Currency is not a type QVariant has a constructor for, so it is wrapped with fromValue.
void TField::SetAsCurrency(const Currency &v) {
    SetValue(QVariant::fromValue(v));
}
void TField::SetAsDateTime(const QDateTime &v) {
    // An invalid date and time is stored as null rather than as an invalid value.
    SetValue(v.isValid() ? QVariant(v) : QVariant());
}
void TField::SetAsBoolean(bool v) {
    SetValue(v);
}
void TField::SetAsBytes(const QByteArray &v) {
    SetValue(v);
}
// Needs insert or edit mode like the other writes. On a required field the null is noticed only in
// Post.
void TField::Clear() {
    SetValue(QVariant());
}

TProviderFlags TField::ProviderFlags() const {
    return Def().ProviderFlags;
}
// Writes to the dataset's own definition, so other TField objects for the same column see the
// change.
void TField::SetProviderFlags(TProviderFlags f) {
    m_ds->d->defs[m_index].ProviderFlags = f;
}
bool TField::Required() const {
    return Def().Required;
}
// Post reads this flag from the definitions, so a change during an edit already counts when that
// edit is posted.
void TField::SetRequired(bool r) {
    m_ds->d->defs[m_index].Required = r;
}

namespace {
// The attribute list is grown on demand, so even a getter may enlarge it. It never shrinks here.
// The reference must not be kept across a call that could grow the list.
Impl::FieldAttr &attrOf(Impl &d, int i) {
    if (d.attrs.size() < d.defs.size())
        d.attrs.resize(d.defs.size());
    return d.attrs[i];
}
} // namespace

QString TField::DisplayLabel() const {
    const QString &l = attrOf(*m_ds->d, m_index).label;
    // An empty label means none was set; setting an empty one therefore brings back the field
    // name.
    return l.isEmpty() ? FieldName() : l;
}
void TField::SetDisplayLabel(const QString &s) {
    QString &l = attrOf(*m_ds->d, m_index).label;
    // Setting the same label again emits nothing, which spares listeners a needless refresh.
    if (l == s)
        return;
    l = s;
    emit m_ds->FieldDisplayChanged();
}

// A negative width means not set, and the default then follows from the type. A string field of
// size 30 gets 30, one of size 0 gets 1 so the column does not vanish.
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
// A negative value returns the field to the default of its type; 0 is kept as a real width.
void TField::SetDisplayWidth(int w) {
    attrOf(*m_ds->d, m_index).width = w;
}
bool TField::Visible() const {
    return attrOf(*m_ds->d, m_index).visible;
}
void TField::SetVisible(bool v) {
    bool &a = attrOf(*m_ds->d, m_index).visible;
    // Listeners hear only of real changes, and are told which field by its index.
    if (a == v)
        return;
    a = v;
    emit m_ds->FieldVisibilityChanged(m_index);
}
bool TField::ReadOnly() const {
    return attrOf(*m_ds->d, m_index).readOnly;
}
void TField::SetReadOnly(bool r) {
    bool &a = attrOf(*m_ds->d, m_index).readOnly;
    // As with the label, an unchanged value emits no signal.
    if (a == r)
        return;
    a = r;
    emit m_ds->FieldDisplayChanged();
}

Qt::Alignment TField::Alignment() const {
    const Impl::FieldAttr &a = attrOf(*m_ds->d, m_index);
    // A separate flag marks an explicit choice, so an alignment equal to the default can be told
    // from none. Otherwise numbers go right, booleans centre and the rest left.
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
    // From here on the type no longer decides the alignment, even if the value passed equals its
    // default.
    a.alignSet = true;
    a.align = al;
}

// ======================================================================== TClientDataSet
