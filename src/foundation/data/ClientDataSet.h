#pragma once
// In-memory dataset with the behaviour of the old platform's client dataset: typed fields, rows,
// navigation, edits with a change log applied back through a provider, filter expressions in the
// old filter syntax, indexes, locate, and the XML data packet.
//
// It is also the "interposer" of that class: after open the program's key policy (installed by the data
// access layer, foundation/db/PoliticaChaves.h) marks the key fields and names the surrogate key and
// the entity column, and on a new row the dataset fills an empty entity with the entity of the client
// record and an empty or negative key with a random negative integer that no row holds.
#include "platform/Currency.h"
#include "platform/Errors.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

class TCellWriter;
class TClientDataSet;
class TFilterExpression;

enum class TFieldType {
    ftUnknown,
    ftString,
    ftFixedChar,
    ftSmallint,
    ftInteger,
    ftLargeint,
    ftFloat,
    ftCurrency, // NUMERIC/DECIMAL and money: stored as Currency
    ftDate,
    ftTime,
    ftTimeStamp,
    ftMemo,
    ftBlob,
    ftBoolean
};
QString FieldTypeName(TFieldType t);

enum TProviderFlag { pfInUpdate = 1, pfInWhere = 2, pfInKey = 4, pfHidden = 8 };
using TProviderFlags = int;

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
enum class TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = int;
enum TFilterOption { foCaseInsensitive = 1, foNoPartialCompare = 2 };
using TFilterOptions = int;
enum TIndexOption { ixDescending = 1, ixCaseInsensitive = 2, ixUnique = 4, ixPrimary = 8 };
using TIndexOptions = int;

// Raised for every misuse and bad input of the dataset; messages are Portuguese and name what failed.
class EDatabaseError : public EZuvError {
public:
    using EZuvError::EZuvError;
    QString ClassName() const override { return QStringLiteral("EDatabaseError"); }
};

struct TFieldDef {
    QString Name;
    TFieldType DataType = TFieldType::ftString;
    int Size = 0;      // characters for strings
    int Precision = 0; // digits for ftCurrency/NUMERIC
    int Scale = 0;     // decimals for ftCurrency/NUMERIC
    bool Required = false;
    TProviderFlags ProviderFlags = pfInUpdate | pfInWhere;
    QString Origin = {}; // source table column, when known
};

struct TIndexDef {
    QString Name;
    QString Fields;        // "A;B"
    QString DescFields;    // fields of Fields that sort descending ("B")
    QString CaseInsFields; // fields compared without case
    TIndexOptions Options = 0;
};

// A field handle: names a column of the dataset and reads/writes the current row.
// Cheap to copy; valid while the dataset's field list is unchanged.
class TField {
public:
    TField(TClientDataSet *ds, int index) : m_ds(ds), m_index(index) {}
    int Index() const { return m_index; }
    TClientDataSet *DataSet() const { return m_ds; }
    const TFieldDef &Def() const;
    QString FieldName() const;
    TFieldType DataType() const;
    int Size() const;

    bool IsNull() const;
    QVariant Value() const;    // null QVariant for NULL
    QVariant OldValue() const; // value before the edit of the current row (or stored original)
    // "As text" with the old platform's rules under pt-BR settings: NULL -> "", float "1,5",
    // Currency like float, date "dd/mm/yyyy", timestamp "dd/mm/yyyy hh:nn:ss" (time omitted at midnight),
    // boolean "True"/"False", blob as its bytes in Windows-1252.
    QString AsString() const;
    int AsInteger() const; // NULL -> 0; text that is not a number raises EConvertError-like EDatabaseError
    qint64 AsLargeInt() const;
    double AsFloat() const;       // NULL -> 0
    Currency AsCurrency() const;  // NULL -> 0
    QDateTime AsDateTime() const; // NULL -> invalid
    QDate AsDate() const;
    bool AsBoolean() const; // 'S'/'T'/'True'/1 -> true
    QByteArray AsBytes() const;

    // Setters: the dataset must be in edit or insert state, else EDatabaseError
    // "Dataset não está em modo de edição ou inserção" naming the dataset.
    void SetValue(const QVariant &v); // converted to the field's type; bad text raises with the field name
    void SetAsString(const QString &v);
    void SetAsInteger(int v);
    void SetAsLargeInt(qint64 v);
    void SetAsFloat(double v);
    void SetAsCurrency(const Currency &v);
    void SetAsDateTime(const QDateTime &v);
    void SetAsBoolean(bool v);
    void SetAsBytes(const QByteArray &v);
    void Clear(); // sets NULL

    TProviderFlags ProviderFlags() const;
    void SetProviderFlags(TProviderFlags f);
    bool Required() const;
    void SetRequired(bool r);
    // Display attributes used by grids and reports.
    QString DisplayLabel() const;
    void SetDisplayLabel(const QString &s);
    int DisplayWidth() const;
    void SetDisplayWidth(int w);
    bool Visible() const;
    void SetVisible(bool v);
    // A read-only field is shown but not edited in a grid (code may still set it).
    bool ReadOnly() const;
    void SetReadOnly(bool r);
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment a);

private:
    TClientDataSet *m_ds;
    int m_index;
};

// One changed row as the provider must apply it.
struct TDeltaRecord {
    int RowId = 0;
    TUpdateStatus Status = TUpdateStatus::usUnmodified;
    QVector<QVariant> OldValues; // values as loaded/last merged (empty for inserts)
    QVector<QVariant> NewValues; // current values (empty for deletes)
    // The tenths of a millisecond (0-9) below the old moments, by field index, for the time and
    // date-time fields whose values were read to the engine's precision; the others are known to the
    // millisecond only.
    QHash<int, int> OldTenths;
};

// The bridge to a database: fills the dataset and applies its delta. Implemented by the query layer.
class IDataSetProvider {
public:
    virtual ~IDataSetProvider() = default;
    // Runs the dataset's CommandText with its Params and loads the rows through
    // BeginLoad/AppendLoadedRow/EndLoad.
    virtual void Fetch(TClientDataSet &ds) = 0;
    // Applies the delta. Returns the number of refused rows; fills `errors` (RowId -> message).
    // With more errors than maxErrors (-1: no limit) nothing is kept (the provider rolls back).
    virtual int ApplyUpdates(TClientDataSet &ds, int maxErrors, QList<QPair<int, QString>> &errors) = 0;
    // Statement executed with the dataset's Params (CommandText that returns no rows).
    virtual void Execute(TClientDataSet &ds) { Q_UNUSED(ds); }
    // Runs `accept` once the rows just applied are permanent: at once, or when the outer transaction
    // they joined is committed; `restore` when that transaction is rolled back instead (the rows are
    // then pending again, to be sent by the next apply).
    virtual void WhenApplied(std::function<void()> accept, std::function<void()> restore) {
        Q_UNUSED(restore);
        accept();
    }
};

enum class TDataSetEvent {
    BeforeOpen,
    AfterOpen,
    BeforeClose,
    AfterClose,
    BeforeInsert,
    AfterInsert,
    OnNewRecord,
    BeforeEdit,
    AfterEdit,
    BeforePost,
    AfterPost,
    BeforeCancel,
    AfterCancel,
    BeforeDelete,
    AfterDelete,
    AfterScroll,
    BeforeRefresh,
    AfterRefresh
};
using TDataSetNotify = std::function<void(TClientDataSet &)>;
enum class TReconcileAction { raSkip, raAbort, raMerge, raCorrect, raCancel, raRefresh };
using TReconcileErrorEvent = std::function<void(TClientDataSet &, const QString &message, TUpdateStatus kind,
                                                TReconcileAction &action)>;

class TClientDataSet : public QObject {
    Q_OBJECT
public:
    explicit TClientDataSet(QObject *parent = nullptr);
    ~TClientDataSet() override;

    QString Name() const { return objectName(); }
    void SetName(const QString &n) { setObjectName(n); }

    // ---- structure
    QList<TFieldDef> &FieldDefs(); // edit before CreateDataSet
    const QList<TFieldDef> &FieldDefs() const;
    void AddFieldDef(const QString &name, TFieldType type, int size = 0, bool required = false);
    void CreateDataSet(); // opens an empty dataset with FieldDefs; raises without fields
    int FieldCount() const;
    TField Fields(int index);
    TField FieldByName(const QString &name); // case-insensitive; unknown: EDatabaseError "Campo 'X' não
                                             // encontrado" naming the dataset
    std::optional<TField> FindField(const QString &name);
    int FieldIndex(const QString &name) const; // -1 when absent
    QStringList FieldNames() const;

    // ---- open/close
    bool Active() const;
    void Open(); // through the provider when set; else raises "Nenhum provedor..." unless FieldDefs exist
    void Close();
    void SetActive(bool a);
    void Refresh(); // Close + Open keeping the position when possible
    TDataSetState State() const;

    // ---- provider side
    void SetProvider(std::shared_ptr<IDataSetProvider> p);
    std::shared_ptr<IDataSetProvider> Provider() const;
    QString CommandText() const;
    void SetCommandText(const QString &sql);
    // Named parameters (case-insensitive names) handed to the provider at open/execute.
    QVariantMap &Params();
    void SetParam(const QString &name, const QVariant &value);
    QVariant Param(const QString &name) const;
    void Execute(); // provider->Execute
    // Table the provider writes to (derived from the SQL when not set and it has one FROM).
    QString UpdateTableName() const;
    QString UpdateTableNameSet() const; // as set, empty when not set
    void SetUpdateTableName(const QString &t);
    // Bulk loading used by providers and LoadFromStream: no change log, no events per row.
    void BeginLoad(const QList<TFieldDef> &defs);
    void AppendLoadedRow(QVector<QVariant> &&values); // values already of the field types
    // A new loaded row of null values, one per field, written value by value with values already of
    // the field types (fixed-width texts already trimmed). Valid until the next row, load or Close.
    TCellWriter AppendLoadedCells();
    void EndLoad(); // becomes active (dsBrowse), applies interposer key rule, AfterOpen, First

    // ---- navigation (over the filtered, indexed view)
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const;
    bool Bof() const;
    int RecNo() const; // 1-based; 0 when empty; -1 when inactive
    void SetRecNo(int recNo);
    int RecordCount() const;
    bool IsEmpty() const;
    using TBookmark = int; // the row id
    TBookmark GetBookmark() const;
    bool BookmarkValid(TBookmark b) const;
    void GotoBookmark(TBookmark b); // raises when the row is not in the view

    // ---- editing
    void Insert();
    void Append();
    void Edit();
    void Post(); // checks Required fields: "Campo 'X' precisa ter um valor"
    void Cancel();
    void Delete();
    void CheckBrowseMode(); // posts a pending edit
    void EmptyDataSet();    // removes all rows, change log included
    // Change log
    int ChangeCount() const;
    QList<TDeltaRecord> Delta() const;
    void MergeChangeLog();                     // accept all changes
    void AcceptRows(const QList<int> &rowIds); // accept the changes of those rows only
    void CancelUpdates();                      // undo all changes
    TUpdateStatus UpdateStatus() const;        // of the current row
    bool LogChanges() const;
    void SetLogChanges(bool on);
    // Applies through the provider; returns the number of refused rows. The apply is all or nothing:
    // with any refused row nothing of it is kept and the whole change log stays, the refused rows going
    // to the reconcile handler (if any). Applied rows are merged once the database made them permanent;
    // until then (inside a caller's transaction) they are applied-pending: kept in the log, never sent
    // again, merged by the commit and pending again after a rollback.
    int ApplyUpdates(int maxErrors);
    // The same without the reconcile handler: the refused rows and their messages in `errors`.
    int ApplyChanges(int maxErrors, QList<QPair<int, QString>> &errors);
    // The change log as Delta (and so every apply) hands it out: only the rows given (their ids), or
    // every row after ClearDeltaRows. The other changes stay in the log as they are.
    void SetDeltaRows(const QList<int> &rowIds);
    void ClearDeltaRows();
    void SetOnReconcileError(TReconcileErrorEvent e);

    // ---- filter
    QString Filter() const;
    void SetFilter(const QString &expr); // parsed now: syntax error raises EDatabaseError quoting the filter
    bool Filtered() const;
    void SetFiltered(bool on);
    TFilterOptions FilterOptions() const;
    void SetFilterOptions(TFilterOptions o);
    // Typed predicate alternative to the text filter; combined with it by AND.
    void SetFilterPredicate(std::function<bool(TClientDataSet &)> pred);
    // Rows whose `fields` read as `texts` (TField::AsString), combined with the text filter and the
    // predicate by AND (the predicate sees only those rows). The rows of each key are found through a
    // table built on first use and again after the rows change, so narrowing a large detail to each
    // master row in turn costs the size of the detail once, not once per master. Empty lists clear it;
    // Close clears it too. A field that does not exist raises.
    void SetFilterKey(const QStringList &fields, const QStringList &texts);

    // ---- indexes
    QString IndexFieldNames() const;
    void SetIndexFieldNames(const QString &fields); // "A;B", ascending; unknown field raises
    QList<TIndexDef> &IndexDefs();
    void AddIndex(const QString &name, const QString &fields, TIndexOptions options = 0,
                  const QString &descFields = {}, const QString &caseInsFields = {});
    QString IndexName() const;
    void SetIndexName(const QString &name); // unknown name raises "Índice 'X' não encontrado"

    // ---- search
    bool Locate(const QString &keyFields, const QVariantList &values, TLocateOptions options = 0);
    bool Locate(const QString &keyField, const QVariant &value, TLocateOptions options = 0);
    QVariant Lookup(const QString &keyFields, const QVariantList &values, const QString &resultFields);
    bool FindKey(const QVariantList &values); // on the current index fields; exact
    void FindNearest(const QVariantList &values);

    // ---- UI link
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const;

    // ---- events (several handlers per event, run in order of registration)
    void AddHandler(TDataSetEvent ev, TDataSetNotify fn);
    void ClearHandlers(TDataSetEvent ev);

    // ---- interposer rules
    bool InterposerRules() const;
    void SetInterposerRules(bool on); // default on
    // The program's key rule, run after open with the interposer rules on: marks the key fields of
    // `defs` and gives the surrogate key field and the entity field (-1 when none). None by default.
    using TKeyPolicy = std::function<void(QList<TFieldDef> &defs, int &keyField, int &entityField)>;
    static void SetKeyPolicy(TKeyPolicy policy);
    // Entity of the client record for new rows' DB (set by the main data module).
    static void SetEntityProvider(std::function<QVariant()> fn);
    // Source of the negative keys of new rows; empty restores the random draw (tests make it repeatable).
    static void SetNegativeKeySource(std::function<qint64()> fn);
    // Large blocks of closed datasets are kept for the process's next loads (memory already touched is
    // reused rather than faulted in again); this hands them all back to the system, for a piece of work
    // that ends so that what it kept is not resident until the next one starts.
    static void ReleaseKeptBlocks();

    // ---- data packet (the old platform's XML client-dataset packet: DATAPACKET/METADATA/ROWDATA)
    QByteArray SaveToXml() const; // includes pending change log as RowState
    void
    LoadFromXml(const QByteArray &xml); // bad packet raises EDatabaseError "Pacote de dados inválido: ..."
    void SaveToFile(const QString &path) const;
    void LoadFromFile(const QString &path);

    // ---- raw row access (grids, reports, providers)
    int ViewRowId(int viewIndex) const; // row id at a 0-based position of the view
    QVariant RowValue(int rowId, int fieldIndex) const;
    void ResyncView(); // rebuild filter/index view after outside changes

signals:
    void DataChanged(); // rows, fields or view changed
    void RecordChanged(int recNo);
    void Scrolled(int recNo);
    void StateChanged();
    void FieldDisplayChanged();             // a field's title or read-only mark changed
    void FieldVisibilityChanged(int field); // a field was shown or hidden

public:
    // Implementation detail, shared by the dataset's own source files.
    struct Impl;

private:
    friend class TField;
    std::unique_ptr<Impl> d;
};

// Quotes a value for the filter syntax: O'Brien -> 'O''Brien'.
QString QuotedFilterStr(const QString &value);

class TClientDataSetUtils {
public:
    // Without index definitions, adds for each field "<FIELD>_ASC" and "<FIELD>_DESC" (for column sorting).
    static void IndexarClientDataSet(TClientDataSet &cds);
};
