#pragma once
// The query interface handed out to screens and generators: a statement on one connection whose rows
// are held in an in-memory dataset (fetched at open), with the dataset's filter and navigation.
#include "foundation/db/FDQuery.h"

#include <memory>

class IParamFSQuery {
public:
    virtual ~IParamFSQuery() = default;
    virtual QString Name() const = 0;
    virtual QVariant Value() const = 0;
    virtual void SetValue(const QVariant &v) = 0;
    virtual QString AsString() const = 0;
    virtual void SetAsString(const QString &v) = 0;
    virtual void SetAsInteger(int v) = 0;
    virtual void SetAsCurrency(const Currency &v) = 0;
    virtual void SetAsDate(const QDate &v) = 0;
    virtual void Clear() = 0;
};

class IFSQuery {
public:
    virtual ~IFSQuery() = default;
    virtual QString SQL() const = 0;
    virtual void SetSQL(const QString &sql) = 0; // closes the query first
    virtual std::shared_ptr<IParamFSQuery> ParamByName(const QString &name) = 0;
    virtual void Open() = 0;                      // runs the SELECT and stands on its first row
    virtual void Close() = 0;                     // nothing happens when already closed
    virtual void Reabrir(const QString &sql) = 0; // Close, SQL, Open
    virtual long long ExecSQL() = 0;
    virtual long long ExecSQL(const QString &sql) = 0; // sets the text and executes it
    virtual bool Active() const = 0;
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual void Prior() = 0;
    virtual void Last() = 0;
    virtual bool Eof() const = 0;
    virtual bool Bof() const = 0;
    virtual int RecNo() const = 0;
    virtual int RecordCount() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual TField FieldByName(const QString &name) = 0; // case-insensitive; unknown name raises
    virtual std::optional<TField> FindField(const QString &name) = 0;
    virtual QString Filter() const = 0;
    virtual void SetFilter(const QString &f) = 0;
    virtual bool Filtered() const = 0;
    virtual void SetFiltered(bool on) = 0;
    virtual bool Locate(const QString &fields, const QVariantList &values, TLocateOptions o = 0) = 0;
    virtual TClientDataSet &DataSet() = 0; // the rows, for grids and reports
    virtual TFDConnection *Connection() const = 0;
    virtual TDbBackend Backend() const = 0;
};

class TFSQueryFactory {
public:
    // A new query on the given connection.
    static std::shared_ptr<IFSQuery> Query(TFDConnection *conn);
    // Connections the named factories bind to; set by the main data module and the connections module.
    static void SetConexaoQUVA(TFDConnection *mainConnection); // DM.Conexao
    static void SetConexaoDMConexoes(TFDConnection *quva, TFDConnection *pcasp);
    // A new query bound to DM.Conexao.
    static std::shared_ptr<IFSQuery> QueryConexaoQUVA();
    // A new query bound to DMConexoes.ConexaoQUVA / the chart-of-accounts connection.
    static std::shared_ptr<IFSQuery> GetQueryConexaoQUVA();
    static std::shared_ptr<IFSQuery> GetQueryConexaoPCASP();
};
