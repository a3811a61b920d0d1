#pragma once
// The audit log in the accounting database: the session switch of the database's own log
// (ILogDB) and the module's rows in LOG_DB (TdmNewLog, reached through TdmBase).
//
// LOG_DB rows written here: USUARIO (trimmed, cut to 30 characters), ACAO, TABELA, LOG, CHAVE;
// the key, entity and moment come from the table's trigger and default. ACAO is "INCLUIU",
// "ALTEROU", "EXCLUIU", "LOGIN", "FALHA LOGIN", "LOGOUT" or "SQL". Values of secret fields
// (passwords, certificate data) are written as "***".
#include "foundation/data/ClientDataSet.h"
#include "platform/Errors.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class TFDConnection;

class ILogDB {
public:
    virtual ~ILogDB() = default;
    // SET_CONTEXTO('SESSION_LOG', 'S') on the connection, opening it when closed.
    virtual std::shared_ptr<ILogDB> logLigado() = 0;
    // SET_CONTEXTO('SESSION_LOG', 'N') when the connection is open; nothing on a closed one.
    virtual std::shared_ptr<ILogDB> logDesligado() = 0;
    virtual TFDConnection *Conexao() const = 0;
};

// The session-log service of that connection; raises EZuvError "Obrigado informar a conexão!!!"
// without one.
std::shared_ptr<ILogDB> ObterLogDB(TFDConnection *conexao);

enum class TUpdateKind { ukModify, ukInsert, ukDelete };

// True for fields whose values never go into the log (passwords, certificate data, keys).
bool CampoSigiloso(const QString &nomeCampo);
// SQL text with the literals given to secret columns replaced by '***'.
QString MascararSQL(const QString &sql);

class TdmNewLog : public QObject {
    Q_OBJECT
public:
    explicit TdmNewLog(TFDConnection *conexao, QObject *parent = nullptr);

    TFDConnection *Conexao() const { return m_conexao.data(); }

    // One row for the dataset's current row: with ukInsert every filled field, with ukModify the old
    // and new value of each changed field, with ukDelete the row as it was.
    // Nothing is written for an update that changed nothing.
    void Log(const QString &usuario, const QString &tabela, TUpdateKind updateKind, TClientDataSet &dataSet);
    // One row per pending change of the dataset's change log (before it is applied).
    void LogAlteracoes(const QString &usuario, const QString &tabela, TClientDataSet &dataSet);
    // One "ALTEROU" row for a change the caller wrote itself: the old and new value of each field.
    void LogAlteracao(const QString &usuario, const QString &tabela, const QString &chave,
                      const QStringList &campos, const QVector<QVariant> &antigos, const QVector<QVariant> &novos);
    // One row with a text the caller composed (secret values are the caller's to leave out).
    void LogTexto(const QString &usuario, const QString &acao, const QString &tabela, const QString &log,
                  const QString &chave = {});
    // Logs every insert, edit and delete made through the dataset once it has been written:
    // the row is read before post/delete and logged after it succeeded.
    void Monitorar(TClientDataSet &dataSet, const QString &tabela, std::function<QString()> usuario);

    void LogLogin(const QString &usuario);
    void LogFalhaLogin(const QString &usuario);
    void LogLogout(const QString &usuario);
    // An executed statement, unless the database logs by itself (trigger TLOG_CADCLI).
    void LogSQL(const QString &usuario, const QString &sql, const QVariantMap &params = {});

    // Whether the database has its own audit trigger TLOG_CADCLI (read once per connection).
    bool BancoRegistraLog();

    // The text of the LOG column for one change (exposed for the tests of its format).
    static QString TextoLog(TUpdateKind kind, const QStringList &campos, const QVector<QVariant> &antigos,
                            const QVector<QVariant> &novos, const QList<int> &indices);

private:
    struct TPendente {
        TUpdateKind Kind;
        QString Texto;
        QString Chave;
    };
    std::optional<TPendente> Preparar(TUpdateKind kind, TClientDataSet &ds);
    std::optional<TPendente> PrepararDelta(TClientDataSet &ds, const TDeltaRecord &r);
    void Gravar(const QString &usuario, const QString &acao, const QString &tabela, const QString &log,
                const QString &chave);

    QPointer<TFDConnection> m_conexao;
    std::optional<bool> m_registraLog;
};

// The base data module: it makes its own audit-log module bound to the given connection.
class TdmBase : public QObject {
    Q_OBJECT
public:
    explicit TdmBase(TFDConnection *conexao, QObject *parent = nullptr);
    TdmNewLog &dmNewLog() { return *m_log; }
    void Log(const QString &usuario, const QString &tabela, TUpdateKind updateKind, TClientDataSet &dataSet) {
        m_log->Log(usuario, tabela, updateKind, dataSet);
    }

private:
    TdmNewLog *m_log;
};
