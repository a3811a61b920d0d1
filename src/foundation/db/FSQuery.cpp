/*
 * Puts a TFDQuery, held by value, behind the IFSQuery interface and hands it out through shared
 * pointers. Opening and executing first check that there is a connection; navigation, filter and
 * lookup go straight to the wrapped query. The named factories read connection pointers shared by
 * the whole process, so the setters must run before a query is asked for: a query built earlier
 * keeps the connection it was given.
 */
#include "foundation/db/FSQuery.h"

#include <QPointer>

namespace {

class TParamFSQuery : public IParamFSQuery {
public:
    // Holds a plain pointer into the TFSQuery that made it and does not keep that query alive, so
    // a parameter must not be used after the query's last shared pointer is gone.
    TParamFSQuery(TFDQuery *q, const QString &name) : m_q(q), m_name(name) {}
    QString Name() const override { return m_name; }
    QVariant Value() const override { return m_q->Param(m_name); }
    void SetValue(const QVariant &v) override { m_q->SetParam(m_name, v); }
    QString AsString() const override { return Value().toString(); }
    void SetAsString(const QString &v) override { SetValue(v); }
    void SetAsInteger(int v) override { SetValue(v); }
    // Goes in as a Currency rather than a double, so that the Qt SQL back end can recognise the
    // type and bind its exact decimal text.
    void SetAsCurrency(const Currency &v) override { SetValue(QVariant::fromValue(v)); }
    void SetAsDate(const QDate &v) override { SetValue(v); }
    void Clear() override { SetValue(QVariant()); }

private:
    TFDQuery *m_q;
    QString m_name;
};

class TFSQuery : public IFSQuery {
public:
    explicit TFSQuery(TFDConnection *conn) : m_q(conn) { m_q.SetName(QStringLiteral("FSQuery")); }
    QString SQL() const override { return m_q.SQL(); }
    void SetSQL(const QString &sql) override { m_q.SetSQL(sql); }
    std::shared_ptr<IParamFSQuery> ParamByName(const QString &name) override {
        return std::make_shared<TParamFSQuery>(&m_q, name);
    }
    void Open() override {
        CheckConnection();
        m_q.Open();
    }
    void Close() override {
        if (m_q.Active())
            m_q.Close();
    }
    void Reabrir(const QString &sql) override {
        Close();
        // The text is replaced before Open checks the connection: when that check raises, the
        // query is left closed with the new SQL.
        m_q.SetSQL(sql);
        Open();
    }
    long long ExecSQL() override {
        CheckConnection();
        m_q.ExecSQL();
        return m_q.RowsAffected();
    }
    long long ExecSQL(const QString &sql) override {
        Close();
        m_q.SetSQL(sql);
        return ExecSQL();
    }
    bool Active() const override { return m_q.Active(); }
    void First() override { m_q.First(); }
    void Next() override { m_q.Next(); }
    void Prior() override { m_q.Prior(); }
    void Last() override { m_q.Last(); }
    // A closed query reports both ends at once, so a loop running until Eof ends without reading a
    // row.
    bool Eof() const override { return !m_q.Active() || m_q.Eof(); }
    bool Bof() const override { return !m_q.Active() || m_q.Bof(); }
    int RecNo() const override { return m_q.RecNo(); }
    int RecordCount() const override { return m_q.Active() ? m_q.RecordCount() : 0; }
    bool IsEmpty() const override { return !m_q.Active() || m_q.IsEmpty(); }
    TField FieldByName(const QString &name) override { return m_q.FieldByName(name); }
    std::optional<TField> FindField(const QString &name) override { return m_q.FindField(name); }
    QString Filter() const override { return m_q.Filter(); }
    void SetFilter(const QString &f) override { m_q.SetFilter(f); }
    bool Filtered() const override { return m_q.Filtered(); }
    void SetFiltered(bool on) override { m_q.SetFiltered(on); }
    bool Locate(const QString &fields, const QVariantList &values, TLocateOptions o) override {
        return m_q.Locate(fields, values, o);
    }
    TClientDataSet &DataSet() override { return m_q; }
    TFDConnection *Connection() const override { return m_q.Connection(); }
    TDbBackend Backend() const override {
        // Soci is also the answer without a connection, so this value does not tell that one
        // exists.
        return m_q.Connection() ? m_q.Connection()->Backend() : TDbBackend::Soci;
    }

private:
    // The constructor accepts a null connection; the error comes only here, at Open or ExecSQL.
    void CheckConnection() const {
        if (!m_q.Connection())
            throw EDatabaseError(
                QStringLiteral("A consulta não está ligada a uma conexão de banco de dados"));
    }
    TFDQuery m_q;
};

// A QPointer turns null when its connection is destroyed, so later factory calls pass null instead
// of a dangling pointer.
QPointer<TFDConnection> g_conexaoQUVA;
QPointer<TFDConnection> g_dmConexoesQUVA;
QPointer<TFDConnection> g_dmConexoesPCASP;

} // namespace

std::shared_ptr<IFSQuery> TFSQueryFactory::Query(TFDConnection *conn) {
    return std::make_shared<TFSQuery>(conn);
}

void TFSQueryFactory::SetConexaoQUVA(TFDConnection *c) {
    g_conexaoQUVA = c;
}

void TFSQueryFactory::SetConexaoDMConexoes(TFDConnection *quva, TFDConnection *pcasp) {
    g_dmConexoesQUVA = quva;
    g_dmConexoesPCASP = pcasp;
}

std::shared_ptr<IFSQuery> TFSQueryFactory::QueryConexaoQUVA() {
    return Query(g_conexaoQUVA.data());
}
std::shared_ptr<IFSQuery> TFSQueryFactory::GetQueryConexaoQUVA() {
    return Query(g_dmConexoesQUVA.data());
}
std::shared_ptr<IFSQuery> TFSQueryFactory::GetQueryConexaoPCASP() {
    return Query(g_dmConexoesPCASP.data());
}
