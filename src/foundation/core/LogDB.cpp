/*
 * Writes audit rows to LOG_DB and switches the session's own logging on and off. Changes to a
 * dataset are first turned into a pending record, holding the action, the text and the key, and
 * then written by a single insert routine that also serves logins, free text and SQL. Preparing
 * and writing are separate because a monitored dataset must be read before the post or delete,
 * while the row is written only afterwards. Field values pass through one formatter, and the
 * secret-name test decides which are replaced by the mask.
 */
#include "foundation/core/LogDB.h"

#include "foundation/db/FDConnection.h"
#include "platform/ValueText.h"

#include <QRegularExpression>

namespace {

// Fragments, not whole names: a field is secret when its upper-cased name contains one of them, so
// "senha_nova" matches "SENHA". Entries must be in upper case to match.
const char *const kSigilosos[] = {"SENHA", "PASSWORD", "PASSWD", "PEM", "SERVERKEY", "CERT_ARQUIVO"};
const QString kMascara = QStringLiteral("***");

// Instances must be owned by a shared_ptr, because both switches return shared_from_this;
// ObterLogDB creates them that way.
class TLogDB : public ILogDB, public std::enable_shared_from_this<TLogDB> {
public:
    explicit TLogDB(TFDConnection *c) : m_conexao(c) {}
    std::shared_ptr<ILogDB> logLigado() override {
        // Tested again although the factory refuses null, because the QPointer turns null if the
        // connection object is destroyed in the meantime.
        if (!m_conexao)
            throw EZuvError(QStringLiteral("Obrigado informar a conexão!!!"));
        if (!m_conexao->Connected())
            m_conexao->Open();
        m_conexao->ExecDirect(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'S')"));
        return shared_from_this();
    }
    std::shared_ptr<ILogDB> logDesligado() override {
        // A missing or closed connection is ignored rather than opened just to switch the log off.
        if (m_conexao && m_conexao->Connected())
            m_conexao->ExecDirect(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('SESSION_LOG', 'N')"));
        return shared_from_this();
    }
    TFDConnection *Conexao() const override { return m_conexao.data(); }

private:
    QPointer<TFDConnection> m_conexao;
};

// Gives the log text of one value. Nulls become a visible marker, so they can be told apart from
// empty strings, and binary data is reduced to its size.
QString TextoValor(const QVariant &v) {
    if (v.isNull() || !v.isValid())
        return QStringLiteral("<nulo>");
    const int t = v.userType();
    // Compared outside the switch because a custom type's id is assigned when the type is
    // registered, not fixed as a case label requires.
    if (t == qMetaTypeId<Currency>())
        return CurrToStr(v.value<Currency>());
    switch (t) {
    case QMetaType::Double:
    case QMetaType::Float:
        return FloatToStr(v.toDouble());
    case QMetaType::QDate:
        return DateToStr(v.toDate());
    case QMetaType::QDateTime:
        return DateTimeToStr(v.toDateTime());
    case QMetaType::QTime:
        return TimeToStr(v.toTime());
    case QMetaType::QByteArray:
        return QStringLiteral("(binário, %1 bytes)").arg(v.toByteArray().size());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.toString();
    }
}

bool EhChave(const TField &f) {
    const QString n = f.FieldName().toUpper();
    return (f.ProviderFlags() & pfInKey) || n.startsWith(QLatin1String("PK_"));
}

// Joins the key fields in dataset order, such as "PK_A=1;PK_B=2", and cuts the result to 100
// characters. The values must be indexed like the dataset's fields; an index past the end reads as
// null.
QString TextoChave(TClientDataSet &ds, const QVector<QVariant> &valores) {
    QStringList partes;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        TField f = ds.Fields(i);
        if (!EhChave(f))
            continue;
        const QString v = CampoSigiloso(f.FieldName()) ? kMascara : TextoValor(valores.value(i));
        partes << f.FieldName().toUpper() + '=' + v;
    }
    return partes.join(';').left(100);
}

// Splits a list at top-level commas (outside quotes and parentheses).
QStringList Partes(const QString &s) {
    QStringList out;
    QString cur;
    int nivel = 0;
    bool aspas = false;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // A doubled quote inside a literal flips the flag twice and leaves it as it was. For
        // example "1, 'a,b', F(2,3)" splits into "1", " 'a,b'" and " F(2,3)", with the spaces
        // kept.
        if (c == '\'') {
            aspas = !aspas;
        } else if (!aspas && c == '(') {
            ++nivel;
        } else if (!aspas && c == ')') {
            --nivel;
        } else if (!aspas && nivel == 0 && c == ',') {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    // The last piece has no comma after it, so it is added here; empty input therefore gives a
    // list with one empty string.
    out << cur;
    return out;
}

// Takes the first match in the text, so "insert into A select X from B" gives "A". A statement
// with none of these forms, such as EXECUTE PROCEDURE, gives an empty name.
QString TabelaDoSQL(const QString &sql) {
    static const QRegularExpression re(
        QStringLiteral(R"(\b(?:INSERT\s+INTO|UPDATE|DELETE\s+FROM|FROM)\s+([A-Za-z_][A-Za-z0-9_$]*))"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

} // namespace

std::shared_ptr<ILogDB> ObterLogDB(TFDConnection *conexao) {
    if (!conexao)
        throw EZuvError(QStringLiteral("Obrigado informar a conexão!!!"));
    return std::make_shared<TLogDB>(conexao);
}

bool CampoSigiloso(const QString &nomeCampo) {
    const QString n = nomeCampo.trimmed().toUpper();
    for (const char *s : kSigilosos)
        if (n.contains(QLatin1String(s)))
            return true;
    return false;
}

// Works in two passes: first the assignments and comparisons with a quoted literal, then the value
// list of an INSERT, whose columns and values have to be paired by position.
QString MascararSQL(const QString &sql) {
    QString out = sql;
    // COLUNA = 'literal'
    static const QRegularExpression atrib(
        QStringLiteral(R"(\b([A-Za-z0-9_$]+(?:\.[A-Za-z0-9_$]+)?)(\s*=\s*)'(?:[^']|'')*')"));
    QString res;
    qsizetype last = 0;
    // Copies the text between matches unchanged and rewrites only secret ones: "SET SENHA = 'abc'
    // WHERE" becomes "SET SENHA = '***' WHERE". Skipped matches do not move last, so their text
    // goes out with the next copy. The pattern takes a doubled quote as part of the literal.
    for (auto it = atrib.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        if (!CampoSigiloso(m.captured(1)))
            continue;
        res += out.mid(last, m.capturedStart() - last);
        res += m.captured(1) + m.captured(2) + QStringLiteral("'***'");
        last = m.capturedEnd();
    }
    res += out.mid(last);
    out = res;
    // INSERT INTO T (A, SENHA) VALUES (1, 'x')
    static const QRegularExpression ins(
        QStringLiteral(
            R"(^(\s*INSERT\s+INTO\s+[A-Za-z0-9_$]+\s*\()([^)]*)(\)\s*VALUES\s*\()(.*)(\)\s*;?\s*)$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto m = ins.match(out);
    if (m.hasMatch()) {
        const QStringList cols = Partes(m.captured(2));
        QStringList vals = Partes(m.captured(4));
        bool mudou = false;
        for (int i = 0; i < cols.size() && i < vals.size(); ++i) {
            // Placeholders hold no value, so "?" and ":NAME" stay readable in the logged
            // statement.
            if (CampoSigiloso(cols[i]) && vals[i].trimmed() != QLatin1String("?") &&
                !vals[i].trimmed().startsWith(':')) {
                // The leading space keeps the usual spacing once the values are joined by commas:
                // "1, 'x'" becomes "1, '***'".
                vals[i] = QStringLiteral(" '***'");
                mudou = true;
            }
        }
        if (mudou)
            out = m.captured(1) + m.captured(2) + m.captured(3) + vals.join(',') + m.captured(5);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------

TdmNewLog::TdmNewLog(TFDConnection *conexao, QObject *parent) : QObject(parent), m_conexao(conexao) {
    setObjectName(QStringLiteral("dmNewLog"));
}

// Builds one line per listed index, separated by CRLF. An insert shows the new value, a delete the
// old one, and an update both, as in "NOME: ANA -> BIA". The indices choose the fields, and the
// three arrays must share one field order.
QString TdmNewLog::TextoLog(TUpdateKind kind, const QStringList &campos, const QVector<QVariant> &antigos,
                            const QVector<QVariant> &novos, const QList<int> &indices) {
    QStringList linhas;
    for (int i : indices) {
        const QString nome = campos.value(i).toUpper();
        const bool sigilo = CampoSigiloso(nome);
        auto valor = [&](const QVariant &v) { return sigilo ? kMascara : TextoValor(v); };
        switch (kind) {
        case TUpdateKind::ukInsert:
            linhas << nome + QStringLiteral(": ") + valor(novos.value(i));
            break;
        case TUpdateKind::ukDelete:
            linhas << nome + QStringLiteral(": ") + valor(antigos.value(i));
            break;
        case TUpdateKind::ukModify:
            linhas << nome + QStringLiteral(": ") + valor(antigos.value(i)) + QStringLiteral(" -> ") +
                          valor(novos.value(i));
            break;
        }
    }
    return linhas.join(QStringLiteral("\r\n"));
}

namespace {
// Null equals only null, so going from null to an empty string counts as a change. When either
// side is Currency both are read as Currency, so that a differing variant type alone does not
// decide the result.
bool MesmoValor(const QVariant &a, const QVariant &b) {
    if (a.isNull() != b.isNull())
        return false;
    if (a.isNull())
        return true;
    if (a.userType() == qMetaTypeId<Currency>() || b.userType() == qMetaTypeId<Currency>())
        return a.value<Currency>() == b.value<Currency>();
    return a == b;
}
} // namespace

// Captures the dataset's current row without writing anything. It must run while the old values
// are still available, since an update is found by comparing them with the current ones.
std::optional<TdmNewLog::TPendente> TdmNewLog::Preparar(TUpdateKind kind, TClientDataSet &ds) {
    const int n = ds.FieldCount();
    QStringList campos;
    QVector<QVariant> antigos(n), novos(n);
    QList<int> indices;
    for (int i = 0; i < n; ++i) {
        TField f = ds.Fields(i);
        campos << f.FieldName();
        novos[i] = f.Value();
        // Only an update has a separate old value; for an insert or delete both arrays receive the
        // current one, which lets the text builder read whichever side it needs.
        antigos[i] = kind == TUpdateKind::ukModify ? f.OldValue() : f.Value();
        switch (kind) {
        case TUpdateKind::ukInsert:
        case TUpdateKind::ukDelete:
            if (!novos[i].isNull())
                indices << i;
            break;
        case TUpdateKind::ukModify:
            if (!MesmoValor(antigos[i], novos[i]))
                indices << i;
            break;
        }
    }
    // An edit that changed nothing yields no record, whereas an insert or delete is recorded even
    // if all its fields are null.
    if (kind == TUpdateKind::ukModify && indices.isEmpty())
        return std::nullopt;
    // An update is identified by its old key values, so a changed key still points to the row as
    // it was before.
    return TPendente{kind, TextoLog(kind, campos, antigos, novos, indices),
                     TextoChave(ds, kind == TUpdateKind::ukModify ? antigos : novos)};
}

// Does for a stored change what Preparar does for the current row. The dataset supplies only field
// names and key flags; values come from the delta record, which must follow the dataset's field
// order.
std::optional<TdmNewLog::TPendente> TdmNewLog::PrepararDelta(TClientDataSet &ds, const TDeltaRecord &r) {
    TUpdateKind kind;
    switch (r.Status) {
    case TUpdateStatus::usInserted:
        kind = TUpdateKind::ukInsert;
        break;
    case TUpdateStatus::usModified:
        kind = TUpdateKind::ukModify;
        break;
    case TUpdateStatus::usDeleted:
        kind = TUpdateKind::ukDelete;
        break;
    // Any other status has no change to log.
    default:
        return std::nullopt;
    }
    const int n = ds.FieldCount();
    QStringList campos;
    QList<int> indices;
    for (int i = 0; i < n; ++i) {
        campos << ds.Fields(i).FieldName();
        const QVariant o = r.OldValues.value(i), v = r.NewValues.value(i);
        if ((kind == TUpdateKind::ukInsert && !v.isNull()) ||
            (kind == TUpdateKind::ukDelete && !o.isNull()) ||
            (kind == TUpdateKind::ukModify && !MesmoValor(o, v)))
            indices << i;
    }
    if (kind == TUpdateKind::ukModify && indices.isEmpty())
        return std::nullopt;
    return TPendente{kind, TextoLog(kind, campos, r.OldValues, r.NewValues, indices),
                     TextoChave(ds, kind == TUpdateKind::ukInsert ? r.NewValues : r.OldValues)};
}

static QString AcaoDe(TUpdateKind k) {
    switch (k) {
    case TUpdateKind::ukInsert:
        return QStringLiteral("INCLUIU");
    case TUpdateKind::ukModify:
        return QStringLiteral("ALTEROU");
    case TUpdateKind::ukDelete:
        return QStringLiteral("EXCLUIU");
    }
    return {};
}

// All rows written here go through this insert, which cuts the action to 20 characters, the table
// to 60 and the key to 100, and stores an empty key as NULL. The log text is passed whole.
void TdmNewLog::Gravar(const QString &usuario, const QString &acao, const QString &tabela, const QString &log,
                       const QString &chave) {
    if (!m_conexao)
        throw EZuvError(QStringLiteral("Obrigado informar a conexão!!!"));
    // The user is trimmed again after the cut because cutting at 30 can leave a space at the end.
    m_conexao->ExecSQL(
        QStringLiteral("INSERT INTO LOG_DB (USUARIO, ACAO, TABELA, LOG, CHAVE) "
                       "VALUES (:USUARIO, :ACAO, :TABELA, :LOG, :CHAVE)"),
        // The column holds 30 characters: the user is trimmed and cut here, where the text is known.
        {{QStringLiteral("USUARIO"), usuario.trimmed().left(30).trimmed()},
         {QStringLiteral("ACAO"), acao.left(20)},
         {QStringLiteral("TABELA"), tabela.trimmed().toUpper().left(60)},
         {QStringLiteral("LOG"), log},
         {QStringLiteral("CHAVE"), chave.isEmpty() ? QVariant() : QVariant(chave.left(100))}});
}

void TdmNewLog::LogTexto(const QString &usuario, const QString &acao, const QString &tabela,
                         const QString &log, const QString &chave) {
    Gravar(usuario, acao, tabela, log, chave);
}

void TdmNewLog::Log(const QString &usuario, const QString &tabela, TUpdateKind updateKind,
                    TClientDataSet &dataSet) {
    if (auto p = Preparar(updateKind, dataSet))
        Gravar(usuario, AcaoDe(p->Kind), tabela, p->Texto, p->Chave);
}

void TdmNewLog::LogAlteracoes(const QString &usuario, const QString &tabela, TClientDataSet &dataSet) {
    for (const TDeltaRecord &r : dataSet.Delta())
        if (auto p = PrepararDelta(dataSet, r))
            Gravar(usuario, AcaoDe(p->Kind), tabela, p->Texto, p->Chave);
}

void TdmNewLog::LogAlteracao(const QString &usuario, const QString &tabela, const QString &chave,
                             const QStringList &campos, const QVector<QVariant> &antigos,
                             const QVector<QVariant> &novos) {
    // Every given field is listed without comparing old and new, so the caller decides which ones
    // belong in the row. Values missing from a shorter array appear as null.
    QList<int> indices;
    for (int i = 0; i < campos.size(); ++i)
        indices << i;
    Gravar(usuario, AcaoDe(TUpdateKind::ukModify), tabela,
           TextoLog(TUpdateKind::ukModify, campos, antigos, novos, indices), chave.left(100));
}

void TdmNewLog::Monitorar(TClientDataSet &dataSet, const QString &tabela, std::function<QString()> usuario) {
    // Shared by all the handlers of this dataset, so what a before-event captures reaches the
    // matching after-event. It lives as long as any handler holds it.
    auto pendente = std::make_shared<std::optional<TPendente>>();
    // The handlers can outlive this object; the guarded pointer then reads null and they do
    // nothing.
    QPointer<TdmNewLog> self(this);
    auto preparar = [self, pendente](TUpdateKind k, TClientDataSet &ds) {
        if (self)
            *pendente = self->Preparar(k, ds);
    };
    auto gravar = [self, pendente, tabela, usuario](TClientDataSet &) {
        if (!self || !pendente->has_value())
            return;
        const TPendente p = **pendente;
        // Cleared before writing, so that an exception from the insert does not leave the record
        // to be logged by a later event.
        pendente->reset();
        // The user is asked for at the moment of writing, so a change of user after the monitoring
        // began is respected. Without a callback the name is empty.
        self->Gravar(usuario ? usuario() : QString(), AcaoDe(p.Kind), tabela, p.Texto, p.Chave);
    };
    dataSet.AddHandler(TDataSetEvent::BeforePost, [preparar](TClientDataSet &ds) {
        // The state has to be read before the post, while it still tells an insert from an edit.
        preparar(ds.State() == TDataSetState::dsInsert ? TUpdateKind::ukInsert : TUpdateKind::ukModify, ds);
    });
    dataSet.AddHandler(TDataSetEvent::BeforeDelete,
                       [preparar](TClientDataSet &ds) { preparar(TUpdateKind::ukDelete, ds); });
    dataSet.AddHandler(TDataSetEvent::AfterPost, gravar);
    dataSet.AddHandler(TDataSetEvent::AfterDelete, gravar);
    // A cancelled edit drops its captured record, so a later after-event cannot log it.
    dataSet.AddHandler(TDataSetEvent::AfterCancel, [pendente](TClientDataSet &) { pendente->reset(); });
}

void TdmNewLog::LogLogin(const QString &usuario) {
    Gravar(usuario, QStringLiteral("LOGIN"), QStringLiteral("SENHA"),
           QStringLiteral("Entrada no módulo ZUV-GO."), {});
}

void TdmNewLog::LogFalhaLogin(const QString &usuario) {
    Gravar(usuario, QStringLiteral("FALHA LOGIN"), QStringLiteral("SENHA"),
           QStringLiteral("Tentativa de entrada no módulo ZUV-GO recusada."), {});
}

void TdmNewLog::LogLogout(const QString &usuario) {
    Gravar(usuario, QStringLiteral("LOGOUT"), QStringLiteral("SENHA"),
           QStringLiteral("Saída do módulo ZUV-GO."), {});
}

bool TdmNewLog::BancoRegistraLog() {
    // The answer, including a negative one, is kept for the life of this object, so a trigger
    // created or dropped later is not noticed by it.
    if (!m_registraLog) {
        if (!m_conexao)
            throw EZuvError(QStringLiteral("Obrigado informar a conexão!!!"));
        const QVariant n = m_conexao->ExecSQLScalar(
            QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = :NOME"),
            {{QStringLiteral("NOME"), QStringLiteral("TLOG_CADCLI")}});
        m_registraLog = n.toLongLong() > 0;
    }
    return *m_registraLog;
}

void TdmNewLog::LogSQL(const QString &usuario, const QString &sql, const QVariantMap &params) {
    // Returns before any text is built, which avoids a second record of the same change when the
    // database has its own trigger.
    if (BancoRegistraLog())
        return;
    QString texto = MascararSQL(sql.trimmed());
    QStringList linhas;
    // QVariantMap iterates in key order, so parameters are listed alphabetically and not in the
    // order they occur in the statement.
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        linhas << it.key().toUpper() + QStringLiteral(" = ") +
                      (CampoSigiloso(it.key()) ? kMascara : TextoValor(it.value()));
    if (!linhas.isEmpty())
        texto += QStringLiteral("\r\n") + linhas.join(QStringLiteral("\r\n"));
    // The table name is taken from the original statement, since masking concerns only the stored
    // text.
    Gravar(usuario, QStringLiteral("SQL"), TabelaDoSQL(sql), texto, {});
}

// ---------------------------------------------------------------------------------------------

TdmBase::TdmBase(TFDConnection *conexao, QObject *parent)
    : QObject(parent), m_log(new TdmNewLog(conexao, this)) {
    // The log module was created with this object as its parent, so Qt deletes it together with
    // the data module.
    setObjectName(QStringLiteral("dmBase"));
}
