/*
 * Feeds configuration screens with editable datasets over entities, units, responsible persons,
 * commitments and ledger sheets, and carries values over from the previous exercise's database.
 * Construction runs Configurar, which gives the queries their SQL, update tables and event
 * handlers; after that, dataset events drive the work. An edit passes the BeforePost checks,
 * enters the change log and, for the sets wired that way, is written row by row from AfterPost.
 * Scrolling CdsUg reopens CdsUniExec for the new entity. The maintenance routines share cdsAux_ant
 * (previous exercise) and cdsAux (current one) and write their differences as a batch, so they
 * must not overlap.
 */
#include "shell/config/DMConfig.h"

#include "foundation/core/DM.h"
#include "foundation/core/Dialogs.h"
#include "foundation/core/ErrosBanco.h"
#include "foundation/core/LogDB.h"
#include "foundation/db/SqlText.h"
#include "foundation/db/TransacaoEscopo.h"

#include <QRegularExpression>
#include <optional>

namespace {

const QString kSqlUg =
    QStringLiteral("SELECT EMPRESA, NOME, CODAUDESP, COD_UNID FROM TABEMPRESA ORDER BY NOME");

const QString kSqlResp = QStringLiteral("SELECT * FROM RESPONSAVEIS WHERE EMPRESA = :EMPRESA");

// An entity without DATA_EXT counts as 2021 and is therefore listed. With a date, 2020 drops out
// while 2021 and later stay.
const QString kSqlListaEmpresa =
    QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA "
                   "WHERE COALESCE(EXTRACT(YEAR FROM DATA_EXT), 2021) >= 2021 ORDER BY NOME");

const QString kSqlCliente = QStringLiteral("select * from cadcli");

// The left join keeps a deduction whose CODRE has no row in RECTAB; its NOMRE then comes back
// null. NOMRE belongs to the joined table, so it is among the columns excluded from writing.
const QString kSqlDed =
    QStringLiteral("SELECT D.FICHA, D.CODRE, D.CODRE_REF, D.VALOR, D.COD_TCE, D.NOMRE_TCE, R.NOMRE "
                   "FROM RECORC_DEDUCOES D LEFT JOIN RECTAB R ON R.CODRE = D.CODRE "
                   "ORDER BY D.CODRE_REF, D.FICHA");

// PKEMPR is read along with the row because Atualiza_DESPES_RP uses it to find the same commitment
// in the previous exercise's database. EMPRESA comes from DESDIS and is not a column to write back
// to DESPES.
const QString kSqlResto =
    QStringLiteral("SELECT S.EMPRESA, E.PKEMP, E.NEMPG, E.ANO_RESTO, E.CODLO_ANT, E.CFPRO_ANT, E.CATEC_ANT, "
                   "E.CATEC_ANT2, E.FICHA, E.VADEM, E.VAORIGINAL, E.PKEMPR "
                   "FROM DESPES E JOIN DESDIS S ON S.FICHA = E.FICHA "
                   "WHERE S.BALCO LIKE '3211%' AND E.VADEM > 0 ORDER BY S.EMPRESA, E.ANO_RESTO, E.NEMPG");

// The comparison with the exercise year is strict: with MEXER at 2025, a settlement dated in 2024
// is listed and one dated in 2025 is not. ROWS 1 keeps the subquery to a single value, which a
// comparison requires.
const QString kSqlLiq = QStringLiteral(
    "SELECT L.PKEMP, S.EMPRESA, E.NEMPG, E.ANO_RESTO, L.NUMSUB, L.DATAE, L.VENCI, E.CODLO_ANT, "
    "E.CFPRO_ANT, E.CATEC_ANT, L.VADEM, L.VAORIGINAL, COALESCE(L.NUMSUB_TCE, L.NUMSUB) AS NUMSUB_TCE, "
    "E.PKEMPR "
    "FROM VIEWLIQ L JOIN DESPES E ON E.PKEMP = L.PKEMP JOIN DESDIS S ON S.FICHA = E.FICHA "
    "WHERE UPPER(S.EXTRA) = 'S' AND S.BALCO LIKE '3211%' "
    "AND EXTRACT(YEAR FROM L.DATAE) < (SELECT CAST(MEXER AS INTEGER) FROM CADCLI ROWS 1) "
    "ORDER BY S.EMPRESA, E.ANO_RESTO, E.NEMPG");

// A sheet without ledger account is outside both accounts: it is listed when it has a movement.
const QString kSqlExtra = QStringLiteral(
    "SELECT X.* FROM EXTRA X "
    "WHERE COALESCE(X.BALCO, '') NOT LIKE '3237%' AND COALESCE(X.BALCO, '') NOT LIKE '3211%' AND ("
    " EXISTS (SELECT 1 FROM RECEIT R JOIN RECDIS D ON R.FK_FICHA = D.PK_RECDIS WHERE D.FK_EXTRA = X.PK_EXTRA)"
    " OR EXISTS (SELECT 1 FROM DESPES E JOIN DESDIS D ON E.FK_DESDIS = D.PK_DESDIS WHERE D.FK_EXTRA = "
    "X.PK_EXTRA)"
    " OR EXISTS (SELECT 1 FROM CONDIA_TCE C WHERE (C.FICHA_REC = X.EXTRA OR C.FICHA_DES = X.EXTRA)"
    "            AND C.UG = X.EMPRESA AND C.DB = X.DB)"
    " OR COALESCE(X.SALDO_INICIAL, 0) <> 0 OR COALESCE(X.CREDI_INDEPEND, 0) <> 0"
    " OR COALESCE(X.DEBIT_INDEPEND, 0) <> 0) "
    "ORDER BY X.EXTRA");

// Complements kSqlExtra, which excludes the 3237 accounts this one selects. Here a movement in
// RECEIT or DESPES is required, and a sheet with just an opening balance stays out. TIPOEMPRESA is
// a joined column and null when the entity has no row in TABEMPRESA.
const QString kSqlExtraRepasse = QStringLiteral(
    "SELECT X.*, T.TIPO AS TIPOEMPRESA FROM EXTRA X LEFT JOIN TABEMPRESA T ON T.EMPRESA = X.EMPRESA "
    "WHERE X.BALCO LIKE '3237%' AND ("
    " EXISTS (SELECT 1 FROM RECEIT R JOIN RECDIS D ON R.FICHA = D.FICHA WHERE D.FICHA_EXTRA = X.EXTRA)"
    " OR EXISTS (SELECT 1 FROM DESPES E JOIN DESDIS D ON E.FICHA = D.FICHA WHERE D.FICHA_EXTRA = X.EXTRA)) "
    "ORDER BY X.EXTRA");

const QString kSqlBalanco = QStringLiteral(
    "SELECT EMPRESA, NOME, CODAUDESP, COD_UNID, TIPORESULTADOPATRIMONIAL_TCE, VALORRESULTADOPATRIMONIAL_TCE "
    "FROM TABEMPRESA WHERE TIPO = 1 ORDER BY EMPRESA");

const QString kSqlContaDetalhe = QStringLiteral(
    "SELECT D.*, C.EMPRESA FROM DESCON_DETALHE D JOIN DESCON C ON C.CONTA = D.CONTA "
    "WHERE D.BALCO_TCE LIKE '114%' OR D.BALCO_TCE LIKE '111115001%' OR D.BALCO_TCE LIKE '111115003%' "
    "ORDER BY D.CONTA, D.CONTADNUM");

// (a group stored blank or as a text that is no number is none of them, never a conversion error)
const QString kSqlVincodigo =
    QStringLiteral("SELECT VINGRUPO, VINGRUPONOME, ENVIADO_TCE, ENVIADO_TCE AS FENVIADO_TCE FROM VINGRUPO WHERE ") +
    SqlInteiroDoTexto(QStringLiteral("VINGRUPO")) + QStringLiteral(" >= 500 ORDER BY VINGRUPO");

const QString kSqlUniMedida = QStringLiteral("SELECT CODIGO, SIGLA, DESCRICAO, ESPECIFICACAO, SIGLA_TCE, "
                                             "PK_PPA_CADUNIMEDIDA, DB FROM PPA_CADUNIMEDIDA");

// Element of a commitment: characters 8 and 9 of CATEC_ANT, or of CATEC when that is empty.
const QString kCatec = QStringLiteral("COALESCE(NULLIF(TRIM(%1.CATEC_ANT), ''), %1.CATEC)");

// Sets the key and written columns after every open: keys identify the row, `fora` are never written;
// every other field is written and compared with its read value, so another desk's change is a
// conflict and not overwritten.
// A row this screen has just saved must compare equal to what the database then holds. None of the
// tables written here has a trigger that changes a column on the way in: the client record's audit
// trigger (TLOG_CADCLI) only adds a row to LOG_DB, the commitments' trigger (TB_DESPES) changes
// nothing, and the fund-link groups' trigger fills only a new row's key (the screen adds no groups).
// The one change the database makes is an amount's rounding to its column's decimals; the dataset
// keeps an amount rounded the same way as it is typed, so the next compare finds the row again.
// `semComparar` are written but not compared: fields read through an expression, whose read value is
// not what the column holds.
void MarcarCampos(TClientDataSet &ds, const QStringList &chaves, const QStringList &fora,
                  const QStringList &semComparar = {}) {
    // Without keys or exclusions the flags stay as the dataset set them on opening.
    if (chaves.isEmpty() && fora.isEmpty())
        return;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        TField f = ds.Fields(i);
        const QString nome = f.FieldName().toUpper();
        // The tests run from strongest to weakest, so a column named in several lists gets the
        // first match: a key stays a key even if it also appears in `fora`.
        if (chaves.contains(nome, Qt::CaseInsensitive))
            f.SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
        else if (fora.contains(nome, Qt::CaseInsensitive))
            f.SetProviderFlags(0);
        else if (semComparar.contains(nome, Qt::CaseInsensitive))
            f.SetProviderFlags(pfInUpdate);
        else if (!chaves.isEmpty())
            f.SetProviderFlags(pfInUpdate | pfInWhere);
    }
}

// Switches the commitment trigger's checks off for this connection's session only (the trigger reads
// the session context), and puts the setting back however the scope is left. The database's triggers
// are never altered: other desks keep their checks, and a process that dies takes the setting with
// its session.
class TTriggerDesligado {
public:
    // The current setting is read before it is overwritten, since the destructor has to put back
    // what was there, which may be no value at all. If the read or the change throws, the object
    // never comes to exist and its destructor does not run.
    TTriggerDesligado(TFDConnection &c, const QString &nome) : m_c(c), m_nome(nome) {
        m_antes = c.ExecSQLScalar(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', :N) FROM RDB$DATABASE"),
                                  {{QStringLiteral("N"), nome}});
        Definir(QStringLiteral("N"));
    }
    ~TTriggerDesligado() {
        try {
            // A setting that did not exist before is restored as a null string, so the parameter
            // still carries a text type instead of an untyped variant.
            Definir(m_antes.isNull() ? QVariant(QMetaType::fromType<QString>()) : m_antes);
        } catch (...) {
            // the session is gone, and its context with it
        }
    }
    // A copy would restore the setting a second time, possibly while the first scope still needs
    // the checks switched off.
    TTriggerDesligado(const TTriggerDesligado &) = delete;
    TTriggerDesligado &operator=(const TTriggerDesligado &) = delete;

private:
    // Both the switching off and the restoring go through this one call, with name and value bound
    // as parameters.
    void Definir(const QVariant &valor) {
        m_c.ExecSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO(:N, :V)"),
                    {{QStringLiteral("N"), m_nome}, {QStringLiteral("V"), valor}});
    }
    // Held by reference: the connection must outlive this object, because the destructor still
    // runs a statement on it.
    TFDConnection &m_c;
    QString m_nome;
    QVariant m_antes;
};

// The entity of the client record, for the DB column of new rows.
QVariant EntidadeCliente(TFDConnection &c) {
    return c.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 DB FROM CADCLI"));
}

// Applies a scratch dataset: refused rows went to its reconcile handler; a failure of the whole
// write, or any refused row, is raised with the first message.
void Gravar(TClientDataSet &ds, QList<QString> *mensagens = nullptr) {
    // Gathers the refusal texts for this one apply, so that the first can be raised and the full
    // list handed to a caller who asks for it.
    QList<QString> erros;
    ds.SetOnReconcileError([&erros](TClientDataSet &, const QString &msg, TUpdateStatus, TReconcileAction &) {
        TrataErroBanco(msg);
        erros << msg;
    });
    const int n = ds.ApplyUpdates(-1);
    ds.SetOnReconcileError(
        [](TClientDataSet &, const QString &msg, TUpdateStatus, TReconcileAction &) { TrataErroBanco(msg); });
    // Filled before the throw below, so a caller that catches the error can still read the
    // messages.
    if (mensagens)
        *mensagens = erros;
    // n counts the refused rows. The text of the first refusal says more than a count, so the
    // general sentence with the dataset's name serves only when no message arrived.
    if (n > 0)
        throw EDatabaseError(erros.isEmpty()
                                 ? QStringLiteral("Registros recusados ao gravar %1").arg(ds.Name())
                                 : erros.first());
}

// The change log narrowed to the current row while the scope lives.
class TSomenteLinhaPostada {
public:
    // The row is taken from the cursor at this moment, so the scope must be opened while the
    // dataset still stands on the posted row.
    explicit TSomenteLinhaPostada(TClientDataSet &ds) : m_ds(ds) { ds.SetDeltaRows({ds.GetBookmark()}); }
    // Lifts the restriction on an exception too; otherwise later applies would go on seeing one
    // row and pass over the other pending ones.
    ~TSomenteLinhaPostada() { m_ds.ClearDeltaRows(); }
    TSomenteLinhaPostada(const TSomenteLinhaPostada &) = delete;
    TSomenteLinhaPostada &operator=(const TSomenteLinhaPostada &) = delete;

private:
    TClientDataSet &m_ds;
};

// The provider of the responsible persons: an inserted row gets the entity's next CODIGO, read just
// before the insert is written.
class TProvedorResponsaveis : public IDataSetProvider {
public:
    // The base provider does the fetching and writing. The query is borrowed, must outlive this
    // provider, and is closed before and after each use here, so nothing may rely on it staying
    // open across an apply.
    TProvedorResponsaveis(std::shared_ptr<TConnectionProvider> base, TFDQuery &leitura)
        : m_base(std::move(base)), m_leitura(leitura) {}
    void Fetch(TClientDataSet &ds) override { m_base->Fetch(ds); }
    void Execute(TClientDataSet &ds) override { m_base->Execute(ds); }
    // Numbers the new rows in the dataset itself and then lets the base provider write them, so
    // the screen shows the same CODIGO the database receives. With a highest stored code of 7 and
    // two new rows for one entity, the rows get 8 and 9.
    int ApplyUpdates(TClientDataSet &ds, int maxErrors, QList<QPair<int, QString>> &errors) override {
        const int iEmpresa = ds.FieldIndex(QStringLiteral("EMPRESA"));
        // Next free code by entity. The table is asked once per entity and apply: a second new row
        // asking again would read the same maximum, because the first one is not written yet.
        QHash<int, int> proximo;
        // The numbering below moves the cursor, so the current row is remembered; -1 stands for no
        // row to return to.
        const auto marca = ds.Active() && !ds.IsEmpty() ? ds.GetBookmark() : -1;
        for (const TDeltaRecord &r : ds.Delta()) {
            // Changed and deleted rows keep their code, and an inserted row that is no longer in
            // the dataset has nothing to number.
            if (r.Status != TUpdateStatus::usInserted || iEmpresa < 0 || !ds.BookmarkValid(r.RowId))
                continue;
            const int empresa = r.NewValues.value(iEmpresa).toInt();
            if (!proximo.contains(empresa)) {
                m_leitura.Close();
                m_leitura.SetSQL(QStringLiteral(
                    "SELECT COALESCE(MAX(CODIGO), 0) MAX_CODIGO FROM RESPONSAVEIS WHERE EMPRESA = :EMPRESA"));
                m_leitura.SetParam(QStringLiteral("EMPRESA"), empresa);
                m_leitura.Open();
                // COALESCE turns the maximum of an entity without rows into 0, so its first person
                // gets code 1.
                proximo.insert(empresa, m_leitura.FieldByName(QStringLiteral("MAX_CODIGO")).AsInteger() + 1);
                m_leitura.Close();
            }
            // The code is set through the ordinary edit and post of the row, which makes the
            // dataset's own Post events fire here, inside the apply.
            ds.GotoBookmark(r.RowId);
            ds.Edit();
            ds.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(proximo[empresa]++);
            ds.Post();
        }
        // Puts the user back on the row they were on, provided it still exists.
        if (marca >= 0 && ds.BookmarkValid(marca))
            ds.GotoBookmark(marca);
        return m_base->ApplyUpdates(ds, maxErrors, errors);
    }
    void WhenApplied(std::function<void()> accept, std::function<void()> restore) override {
        m_base->WhenApplied(std::move(accept), std::move(restore));
    }

private:
    std::shared_ptr<TConnectionProvider> m_base;
    TFDQuery &m_leitura;
};

} // namespace

// ---- construction

TDMConfig::TDMConfig(TDM &dm, QObject *parent)
    : TDMConfig(TDMConfigConexoes{&dm.Conexao, &dm.ConexaoAnt, &dm.ConexaoTasmor, &dm.CdsAux}, parent) {}

TDMConfig::TDMConfig(const TDMConfigConexoes &conexoes, QObject *parent) : QObject(parent), m_con(conexoes) {
    // When the caller lends no auxiliary query, one is created and owned here. m_con.CdsAuxDM then
    // points to it, so the code checks use that pointer without testing it.
    if (!m_con.CdsAuxDM) {
        m_cdsAuxProprio = std::make_unique<TFDQuery>(m_con.Conexao);
        m_cdsAuxProprio->SetName(QStringLiteral("CdsAux"));
        m_con.CdsAuxDM = m_cdsAuxProprio.get();
    }
    m_log = std::make_unique<TdmNewLog>(m_con.Conexao);
    Configurar();
}

TDMConfig::~TDMConfig() = default;

QString TDMConfig::FiltroElementosFolha() {
    return TDM::getFiltroElementosFolha();
}

// Joins five selects over TABUNIDADE, one for each reason a unit can belong to the entity: budget
// sheets, plan actions, earlier commitments, revenue sheets and bank accounts. UNION removes
// duplicates, so a unit that qualifies in several ways appears once. The selects share the
// parameter :EMPRESA, which TrocarEntidade sets.
QString TDMConfig::SqlUniExec() {
    const QString campos =
        QStringLiteral("U.PODER, U.ORGAO, U.UNIDADE, U.CODLO, U.NOME, U.CODAUDESP, U.CODTCE");
    // Ends in AND on purpose: each part appends its own EXISTS condition, and a part without one
    // would be broken SQL. The column list must stay the same in all parts for the UNION to hold.
    const QString base = QStringLiteral("SELECT %1 FROM TABUNIDADE U WHERE U.PODER <> '99' AND ").arg(campos);
    QStringList partes;
    partes << base + QStringLiteral(
                         "EXISTS (SELECT 1 FROM DESDIS D WHERE D.PODER = U.PODER AND D.ORGAO = U.ORGAO "
                         "AND D.UNIDADE = U.UNIDADE AND D.EXTRA = 'N' AND D.EMPRESA = :EMPRESA)");
    // Plan actions: the new plan tables from the 2026 exercise, the old ones before it.
    partes
        << base +
               QStringLiteral(
                   "(((SELECT CAST(MEXER AS INTEGER) FROM CADCLI ROWS 1) >= 2026 AND EXISTS (SELECT 1 FROM "
                   "PLA_PPAACOES A WHERE A.FK_TABUNIDADE = U.PK_TABUNIDADE AND A.EMPRESA = :EMPRESA)) OR "
                   "((SELECT CAST(MEXER AS INTEGER) FROM CADCLI ROWS 1) < 2026 AND EXISTS (SELECT 1 FROM "
                   "PPA_ACOES A WHERE A.FK_TABUNIDADE = U.PK_TABUNIDADE AND A.EMPRESA = :EMPRESA)))");
    // Here the unit is found by the code kept on the commitment, CODLO_ANT, and not by the budget
    // sheet's power, organ and unit. This brings in units that remain just on commitments of
    // earlier exercises.
    partes << base + QStringLiteral("EXISTS (SELECT 1 FROM DESPES E JOIN DESDIS D ON D.FICHA = E.FICHA WHERE "
                                    "E.CODLO_ANT = U.CODLO "
                                    "AND D.BALCO LIKE '3211%' AND D.EMPRESA = :EMPRESA)");
    partes << base + QStringLiteral(
                         "EXISTS (SELECT 1 FROM RECDIS R WHERE R.PODERREC = U.PODER AND R.ORGAOREC = U.ORGAO "
                         "AND R.UNIDADEREC = U.UNIDADE AND R.EXTRA = 'N' AND R.EMPRESA = :EMPRESA)");
    partes << base + QStringLiteral(
                         "EXISTS (SELECT 1 FROM DESCON C WHERE C.PODERCC = U.PODER AND C.ORGAOCC = U.ORGAO "
                         "AND C.UNIDADECC = U.UNIDADE AND C.EMPRESA = :EMPRESA)");
    // The order is given by position because the sorted result is that of the whole UNION; column
    // 1 is PODER.
    return partes.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 1");
}

// The element is cut from the category text by position: 3.1.90.11.00 gives 11 in characters 8 and
// 9, which must be in the payroll element list. PRODU is cut to 200 characters, so it is no longer
// the stored value and must stay among the columns not written, or an edit would shorten the
// stored text.
QString TDMConfig::SqlColareFolhaEmp() {
    return QStringLiteral(
               "SELECT DISTINCT D.EMPRESA, B.PKEMP, B.NEMPG, B.TPEM, B.DATAE, %1 AS CATEC, "
               "CAST(SUBSTRING(B.PRODU FROM 1 FOR 200) AS VARCHAR(200)) AS PRODU, B.VADEM, B.FOLHA_CTRL_ID "
               "FROM DESPES B JOIN DESDIS D ON D.FICHA = B.FICHA "
               "WHERE (D.EXTRA = 'N' OR D.BALCO LIKE '3211%') AND B.VADEM > 0 "
               "AND SUBSTRING(%1 FROM 8 FOR 2) IN (%2) ORDER BY B.NEMPG, B.DATAE")
        .arg(kCatec.arg(QStringLiteral("B")), FiltroElementosFolha());
}

// A payment order can cover several commitments through RATEIO_PAGAMENTO; DISTINCT brings it back
// to one row, since the selected columns all come from the order itself. The payroll test still
// looks at the commitments, so one payroll commitment is enough to list the order.
QString TDMConfig::SqlColareFolhaOrdpag() {
    return QStringLiteral(
               "SELECT DISTINCT C.EMPRESA, C.ORDPG, C.ORDPGSEQ, C.DATAE, C.DTPAG, "
               "CAST(SUBSTRING(C.PRODU FROM 1 FOR 200) AS VARCHAR(200)) AS PRODU, C.VALOR, C.FOLHA_ID_COLARE "
               "FROM RATEIO_PAGAMENTO A JOIN DESPES B ON B.PKEMP = A.PKEMP JOIN ORDPAG C ON C.ORDPG = "
               "A.ORDPG "
               "JOIN DESDIS D ON D.FICHA = B.FICHA "
               "WHERE (D.EXTRA = 'N' OR D.BALCO LIKE '3211%') AND A.VALOR > 0 "
               "AND SUBSTRING(%1 FROM 8 FOR 2) IN (%2) ORDER BY A.ORDPGSEQ")
        .arg(kCatec.arg(QStringLiteral("B")), FiltroElementosFolha());
}

// Common setup for the queries. An empty table name leaves the query without an update table, as
// for the lists and helper queries. The connection may be null, as that of the previous exercise
// can be, so the query must not be opened before that is settled.
void TDMConfig::Preparar(TFDQuery &q, const char *nome, const QString &sql, const QString &tabela,
                         TFDConnection *c) {
    q.SetName(QString::fromLatin1(nome));
    q.SetConnection(c);
    // With cached updates a post only enters the change log; the database sees it when
    // ApplyUpdates runs, which is what lets the AfterPost handlers log, write and roll back as one
    // step.
    q.SetCachedUpdates(true);
    q.SetSQL(sql);
    if (!tabela.isEmpty())
        q.SetUpdateTableName(tabela);
}

// EAbort stops the operation before the dataset changes. It is the quiet exception, meant to end
// an action without an error message, so the user sees simply that nothing happens.
void TDMConfig::RecusarInsercaoExclusao(TFDQuery &q) {
    q.AddHandler(TDataSetEvent::BeforeInsert, [](TClientDataSet &) { throw EAbort(); });
    q.AddHandler(TDataSetEvent::BeforeDelete, [](TClientDataSet &) { throw EAbort(); });
}

// There is no row to edit in an empty set, so the request ends here.
void TDMConfig::RecusarEdicaoVazia(TFDQuery &q) {
    q.AddHandler(TDataSetEvent::BeforeEdit, [](TClientDataSet &ds) {
        if (ds.IsEmpty())
            throw EAbort();
    });
}

// TrataErroBanco gets the database's text first. Only when it returns false is the message shown
// here, reworded by MotivoRecusa, so one refusal does not produce two dialogs.
void TDMConfig::ConciliarErros(TFDQuery &q) {
    q.SetOnReconcileError([](TClientDataSet &ds, const QString &msg, TUpdateStatus, TReconcileAction &) {
        if (!TrataErroBanco(msg))
            TDialogsFactory::Error(QStringLiteral("Erro ao Gravar: ") + MotivoRecusa(ds, msg));
    });
}

// Turns an engine message into one the user can act on, in three steps: text too long, number out
// of range, and otherwise the message unchanged. It reads field values from the dataset's current
// row.
QString TDMConfig::MotivoRecusa(TClientDataSet &ds, const QString &msg) {
    // the engine does not name the column of a text too long for it: the row's texts are measured
    // against their columns (the refused row is the current one); a single-byte session hears the
    // engine's "Value ... is too long (N bytes)" instead
    static const QRegularExpression truncado(QStringLiteral("string right truncation|string truncation|"
                                                            "is too long \\(\\d+ bytes\\) to be stored"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (truncado.match(msg).hasMatch() && ds.Active() && !ds.IsEmpty()) {
        for (int i = 0; i < ds.FieldCount(); ++i) {
            TField f = ds.Fields(i);
            const TFieldType t = f.DataType();
            // Only text fields with a declared size can be measured; a null has no length to
            // compare.
            if ((t != TFieldType::ftString && t != TFieldType::ftFixedChar) || f.Size() <= 0 || f.IsNull())
                continue;
            // The length is counted in QString units, not in bytes. A text of 64 in a column of 60
            // is reported with both numbers, and the search stops at the first such field.
            const qsizetype n = f.AsString().size();
            if (n > f.Size())
                return QStringLiteral("o campo \"%1\" aceita no máximo %2 caracteres e o valor informado "
                                      "tem %3. Corrija o valor; a alteração continua pendente.")
                    .arg(f.DisplayLabel())
                    .arg(f.Size())
                    .arg(n);
        }
        // Reached when the engine complained of a length but no field measures too long, so the
        // message can name no column.
        return QStringLiteral("um texto informado é maior do que o campo aceita. Corrija o valor; a "
                              "alteração continua pendente.");
    }
    static const QRegularExpression estouro(QStringLiteral("numeric value is out of range|numeric overflow"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The engine's text does not lead to a particular field here, so the message speaks of a value
    // in general.
    if (estouro.match(msg).hasMatch())
        return QStringLiteral("um valor informado excede o tamanho do campo. Corrija o valor; a alteração "
                              "continua pendente.");
    return msg;
}

// Writes a row as soon as it is posted and turns exceptions into an error message, so the code
// that called Post does not receive them. With a table name in `tabelaLog`, audit rows are
// recorded in the same transaction. The handler refers to q and to this object, so both must live
// as long as the handler is attached.
void TDMConfig::GravarAposPostProtegido(TFDQuery &q, const QString &tabelaLog) {
    q.AddHandler(TDataSetEvent::AfterPost, [this, &q, tabelaLog](TClientDataSet &) {
        // A post that changed nothing leaves no change behind, so there is nothing to write or
        // audit.
        if (q.ChangeCount() == 0)
            return;
        TFDConnection *c = q.Connection();
        try {
            // The audit rows and the change go in together, or neither: a row the database refuses
            // (already shown by the reconcile handler) must leave no audit row behind.
            std::optional<TTransacaoEscopo> tx;
            // The transaction is opened here only for audited sets, which have two writes that
            // must agree. For the others `tx` stays empty and the apply stands alone.
            if (!tabelaLog.isEmpty() && c)
                tx.emplace(*c, TPontoSalvamento::Sim);
            // only the row just posted: one the database refused before stays pending for the user
            // to mend, and neither its audit row nor its refusal holds back the edits of other rows
            TSomenteLinhaPostada linha(q);
            // The audit must come before the apply: it works from the pending change in q, and a
            // successful apply clears that change from the log.
            if (!tabelaLog.isEmpty())
                m_log->LogAlteracoes(LoginUsuario(), tabelaLog, q);
            // a refused row undoes the whole apply and keeps the change log for another try
            const int recusadas = q.ApplyUpdates(-1);
            // A refused row does not throw; it shows up as a count. The count therefore has to be
            // tested here, or the audit row would be committed for a change that was never stored.
            if (tx) {
                if (recusadas > 0)
                    tx->Rollback();
                else
                    tx->Commit();
            }
        } catch (const std::exception &e) {
            // The project's own exception gives its text through Message(); other standard
            // exceptions give it through what(), read here as UTF-8.
            const auto *z = dynamic_cast<const EZuvError *>(&e);
            ExibeMensagem(QStringLiteral("Erro ao Gravar: ") +
                              (z ? z->Message() : QString::fromUtf8(e.what())),
                          TMsgDlgType::mtError, mbOK);
        }
    });
}

// The plain variant, without audit, transaction or catch: an exception from the apply travels on
// to whoever called Post.
void TDMConfig::GravarAposPost(TFDQuery &q) {
    q.AddHandler(TDataSetEvent::AfterPost, [&q](TClientDataSet &) {
        if (q.ChangeCount() == 0)
            return;
        // only the row just posted, as above; a refusal is shown by the reconcile handler
        TSomenteLinhaPostada linha(q);
        q.ApplyUpdates(-1);
    });
}

// Wires the datasets once, at construction. The SQL and update tables come first, then the field
// flags, then the refusals, checks and automatic writes. A new dataset has to be added to each
// list below that should apply to it; being prepared alone gives it none of those rules.
void TDMConfig::Configurar() {
    TFDConnection *c = m_con.Conexao;
    Preparar(CdsUg, "CdsUg", kSqlUg, QStringLiteral("TABEMPRESA"), c);
    Preparar(CdsUniExec, "CdsUniExec", SqlUniExec(), QStringLiteral("TABUNIDADE"), c);
    Preparar(CdsResp, "CdsResp", kSqlResp, QStringLiteral("RESPONSAVEIS"), c);
    // No update table: this list is for choosing an entity, not for editing.
    Preparar(CdsListaEmpresa, "CdsListaEmpresa", kSqlListaEmpresa, {}, c);
    Preparar(CdsCliente, "CdsCliente", kSqlCliente, QStringLiteral("CADCLI"), c);
    Preparar(CdsDed, "CdsDed", kSqlDed, QStringLiteral("RECORC_DEDUCOES"), c);
    Preparar(CdsResto, "CdsResto", kSqlResto, QStringLiteral("DESPES"), c);
    Preparar(CdsLiq, "CdsLiq", kSqlLiq, QStringLiteral("VIEWLIQ"), c);
    Preparar(CdsExtra, "CdsExtra", kSqlExtra, QStringLiteral("EXTRA"), c);
    Preparar(CdsExtraRepasse, "CdsExtraRepasse", kSqlExtraRepasse, QStringLiteral("EXTRA"), c);
    Preparar(cdsBalanco, "cdsBalanco", kSqlBalanco, QStringLiteral("TABEMPRESA"), c);
    Preparar(cdsContaDetalhe, "cdsContaDetalhe", kSqlContaDetalhe, QStringLiteral("DESCON_DETALHE"), c);
    Preparar(cdsColareFolhaEmp, "cdsColareFolhaEmp", SqlColareFolhaEmp(), QStringLiteral("DESPES"), c);
    Preparar(cdsColareFolhaOrdpag, "cdsColareFolhaOrdpag", SqlColareFolhaOrdpag(), QStringLiteral("ORDPAG"),
             c);
    Preparar(sqlVincodigo, "sqlVincodigo", kSqlVincodigo, QStringLiteral("VINGRUPO"), c);
    Preparar(QPPA_CADUNIMEDIDA, "QPPA_CADUNIMEDIDA", kSqlUniMedida, QStringLiteral("PPA_CADUNIMEDIDA"), c);
    // The helper queries start without SQL, since the routines that use them supply it. cdsAux
    // also gets its update table and keys anew on each use, because it serves several tables in
    // turn.
    Preparar(cdsAux, "cdsAux", {}, {}, c);
    Preparar(cdsAux_ant, "cdsAux_ant", {}, {}, m_con.ConexaoAnt);
    Preparar(sqlScript, "sqlScript", {}, {}, c);
    Preparar(sqlAux, "sqlAux", {}, {}, c);
    Preparar(sqlAtualiza, "sqlAtualiza", {}, {}, c);
    // Replaces the provider so that new persons are numbered during the apply. sqlAtualiza is lent
    // to it for reading the highest code.
    CdsResp.SetProvider(
        std::make_shared<TProvedorResponsaveis>(std::make_shared<TConnectionProvider>(c), sqlAtualiza));
    // RDB$DATABASE exists in every Firebird database and has one row, so this query tests the
    // connection and nothing else. temIntegracaoTasmor opens it.
    Preparar(sqlTasmor, "sqlTasmor", QStringLiteral("SELECT FIRST 1 * FROM RDB$DATABASE"), {},
             m_con.ConexaoTasmor);

    // Keys by which each set's rows are written, and the joined columns never written.
    struct TCampos {
        TFDQuery &q;
        QStringList chaves, fora, semComparar = {};
    };
    // Keys must identify one row in the table written, not merely in the select: a settlement
    // needs PKEMP and NUMSUB, for example, because one commitment can have several. Joined,
    // computed and shortened columns belong in the second list; left out of it, they would be
    // written to the update table.
    const TCampos campos[] = {
        {CdsUg, {"EMPRESA"}, {}},
        {CdsUniExec, {"PODER", "ORGAO", "UNIDADE", "CODLO"}, {"NOME"}},
        {CdsResp, {"EMPRESA", "CODIGO"}, {}},
        {CdsCliente, {"DB"}, {}},
        {CdsDed, {"CODRE", "FICHA", "CODRE_REF"}, {"NOMRE"}},
        {CdsResto, {"PKEMP"}, {"EMPRESA"}},
        // the court's settlement number shows the settlement's own number until one is given
        // (COALESCE with NUMSUB): the stored column may be NULL where the grid shows a number, so
        // it is written without comparing its read value, which would never find the row
        {CdsLiq,
         {"PKEMP", "NUMSUB"},
         {"EMPRESA", "NEMPG", "ANO_RESTO", "CODLO_ANT", "CFPRO_ANT", "CATEC_ANT", "PKEMPR"},
         {"NUMSUB_TCE"}},
        {CdsExtra, {"EMPRESA", "EXTRA"}, {}},
        {CdsExtraRepasse, {"EMPRESA", "EXTRA"}, {"TIPOEMPRESA"}},
        {cdsBalanco, {"EMPRESA"}, {"NOME", "CODAUDESP", "COD_UNID"}},
        {cdsContaDetalhe, {"PK_DESCON_DETALHE"}, {"EMPRESA"}},
        {cdsColareFolhaEmp, {"PKEMP"}, {"EMPRESA", "CATEC", "PRODU"}},
        {cdsColareFolhaOrdpag, {"ORDPG", "ORDPGSEQ"}, {"PRODU"}},
        {sqlVincodigo, {"VINGRUPO"}, {"FENVIADO_TCE"}},
        {QPPA_CADUNIMEDIDA, {"PK_PPA_CADUNIMEDIDA"}, {}},
    };
    for (const TCampos &k : campos) {
        // The lists are copied because `campos` ends with this method, while the handlers run on
        // later opens.
        const QStringList chaves = k.chaves, fora = k.fora, semComparar = k.semComparar;
        // The flags belong to the fields of an open dataset, so they are set after each open and
        // not once here.
        k.q.AddHandler(TDataSetEvent::AfterOpen, [chaves, fora, semComparar](TClientDataSet &ds) {
            MarcarCampos(ds, chaves, fora, semComparar);
        });
    }

    // These sets show rows created elsewhere and accept changes only. CdsResp and CdsCliente are
    // left out, so they are not barred from new or deleted rows here.
    for (TFDQuery *q : {&CdsUg, &CdsUniExec, &CdsDed, &CdsResto, &CdsLiq, &CdsExtra, &CdsExtraRepasse,
                        &cdsBalanco, &cdsContaDetalhe, &cdsColareFolhaEmp, &cdsColareFolhaOrdpag})
        RecusarInsercaoExclusao(*q);
    RecusarEdicaoVazia(CdsUg);
    RecusarEdicaoVazia(CdsUniExec);

    // cdsAux gets this handler too, but Gravar puts its own in place when it applies a batch.
    for (TFDQuery *q : {&CdsUg, &CdsUniExec, &CdsResp, &CdsCliente, &CdsDed, &CdsResto, &CdsLiq, &CdsExtra,
                        &CdsExtraRepasse, &cdsBalanco, &cdsContaDetalhe, &cdsColareFolhaEmp,
                        &cdsColareFolhaOrdpag, &cdsAux, &cdsAux_ant})
        ConciliarErros(*q);

    // The court codes have their widths in the files and are no negative numbers: a larger or a negative
    // value is refused before the write and the row keeps its stored values.
    const struct {
        TFDQuery &q;
        // Field name and the highest value it accepts; the lowest is 0 for all of them.
        QList<QPair<QString, int>> limites;
    } maximos[] = {
        {CdsUg, {{QStringLiteral("CODAUDESP"), 99}, {QStringLiteral("COD_UNID"), 99}}},
        {CdsUniExec, {{QStringLiteral("CODAUDESP"), 99}}},
        {CdsExtraRepasse, {{QStringLiteral("TIPO_TCE"), 10}, {QStringLiteral("SUBTIPO_TCE"), 999}}},
    };
    for (const auto &m : maximos) {
        const QList<QPair<QString, int>> limites = m.limites;
        // For CODAUDESP in CdsUg, 99 passes, 120 is refused with the maximum 99 and -3 with the
        // minimum 0. The first field out of range ends the check, so one message is shown per
        // post.
        m.q.AddHandler(TDataSetEvent::BeforePost, [this, limites](TClientDataSet &ds) {
            for (const auto &[campo, maximo] : limites) {
                const auto f = ds.FindField(campo);
                // A field the select does not have, or one left empty, is not checked: a code may
                // still be unassigned.
                if (!f || f->IsNull() || (f->AsInteger() >= 0 && f->AsInteger() <= maximo))
                    continue;
                const bool negativo = f->AsInteger() < 0;
                const QString texto =
                    QStringLiteral("O valor %1 não é válido para o campo \"%2\": o %3 é %4.")
                        .arg(f->AsInteger())
                        .arg(f->DisplayLabel())
                        .arg(negativo ? QStringLiteral("mínimo") : QStringLiteral("máximo"))
                        .arg(negativo ? 0 : maximo);
                Aviso(texto);
                // Cancelling drops the typed values from the row; the exception then stops the
                // post, so the AfterPost write does not run.
                ds.Cancel();
                throw EAbort();
            }
        });
    }

    // Court-code checks run before the write of the post.
    CdsUg.AddHandler(TDataSetEvent::BeforePost, [this](TClientDataSet &ds) { ValidarCodigoUg(ds); });
    CdsUniExec.AddHandler(TDataSetEvent::BeforePost,
                          [this](TClientDataSet &ds) { ValidarCodigoUniExec(ds); });
    cdsContaDetalhe.AddHandler(TDataSetEvent::BeforePost, [](TClientDataSet &ds) {
        // A detail of blanks alone is stored as null, so that "no detail" has a single form in the
        // table.
        if (auto f = ds.FindField(QStringLiteral("DETALHE_TCE")); f && f->AsString().trimmed().isEmpty())
            f->Clear();
    });

    // CdsResp must not be added here: its provider posts rows inside ApplyUpdates, and a write on
    // AfterPost would start another apply from within the first. CdsResp and CdsDed are in neither
    // list of automatic writes, so their edits stay pending until ApplyUpdates is called for them.
    for (TFDQuery *q : {&CdsUg, &CdsUniExec, &CdsCliente, &CdsResto, &CdsLiq, &cdsContaDetalhe})
        GravarAposPostProtegido(*q);
    // These two also leave audit rows; the name given is that of the table the audit refers to,
    // the same one the set updates.
    GravarAposPostProtegido(cdsColareFolhaEmp, QStringLiteral("DESPES"));
    GravarAposPostProtegido(cdsColareFolhaOrdpag, QStringLiteral("ORDPAG"));
    for (TFDQuery *q : {&CdsExtra, &CdsExtraRepasse, &cdsBalanco, &sqlVincodigo, &QPPA_CADUNIMEDIDA})
        GravarAposPost(*q);

    // The fund-link groups and plan units take no new rows.
    for (TFDQuery *q : {&sqlVincodigo, &QPPA_CADUNIMEDIDA})
        q->AddHandler(TDataSetEvent::AfterInsert, [](TClientDataSet &ds) { ds.Cancel(); });

    CdsUg.AddHandler(TDataSetEvent::AfterScroll, [this](TClientDataSet &) { TrocarEntidade(); });

    // Responsible persons: the one-time code conversion before opening, defaults of a new row.
    CdsResp.AddHandler(TDataSetEvent::BeforeOpen, [this](TClientDataSet &) { AjustarCodigoResponsaveis(); });
    // Gives a new person valid starting values, so the row can be posted before the user has
    // touched these flags.
    CdsResp.AddHandler(TDataSetEvent::OnNewRecord, [this](TClientDataSet &ds) {
        for (const char *f : {"RESP_EMP", "RESP_LIQ", "RESP_PAG"})
            ds.FieldByName(QString::fromLatin1(f)).SetAsString(QStringLiteral("N"));
        // A placeholder: TProvedorResponsaveis replaces it with the entity's next code when the
        // row is written.
        ds.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(0);
        // An entity value already present is kept; only an empty one is taken from the client
        // record.
        if (ds.FieldByName(QStringLiteral("DB")).IsNull())
            ds.FieldByName(QStringLiteral("DB")).SetValue(EntidadeCliente(*m_con.Conexao));
    });

    // Payroll sets: their text follows the current payroll element list.
    cdsColareFolhaEmp.AddHandler(TDataSetEvent::BeforeOpen,
                                 [](TClientDataSet &ds) { ds.SetCommandText(SqlColareFolhaEmp()); });
    cdsColareFolhaOrdpag.AddHandler(TDataSetEvent::BeforeOpen,
                                    [](TClientDataSet &ds) { ds.SetCommandText(SqlColareFolhaOrdpag()); });
    for (TFDQuery *q : {&CdsResto, &cdsColareFolhaEmp, &cdsColareFolhaOrdpag})
        q->AddHandler(TDataSetEvent::AfterOpen,
                      [](TClientDataSet &ds) { TClientDataSetUtils::IndexarClientDataSet(ds); });
}

// ---- rules

QString TDMConfig::LoginUsuario() const {
    // A login source set on this object takes precedence over the one in the main data module.
    if (m_login)
        return m_login();
    // The login the handoff stored; the program body may point this at the session's user instead.
    if (TDM *dm = TDM::Instance())
        return dm->getQUVA_Login();
    // With neither source the login is empty, and the audit receives it that way; the write itself
    // is not held back.
    return QString();
}

void TDMConfig::Aviso(const QString &texto) {
    ExibeMensagem(texto, TMsgDlgType::mtWarning, mbOK);
}

// Common end of the duplicate-code checks. It leaves by exception, so nothing after a call to it
// runs, and the BeforePost it was called from never lets the post go on.
void TDMConfig::RecusarCodigo(TClientDataSet &ds, const QString &texto) {
    Aviso(texto);
    // The stored values replace the typed ones.
    ds.Cancel();
    // Refresh comes after Cancel, when the row is out of edit state, and reads the stored rows
    // again.
    ds.Refresh();
    throw EAbort();
}

// Refuses a court code that another entity already uses; the entity's own row is left out of the
// search, so posting it again with its code unchanged passes. An empty code passes too, because in
// SQL a comparison with null matches no row.
void TDMConfig::ValidarCodigoUg(TClientDataSet &ds) {
    TFDQuery &aux = *m_con.CdsAuxDM;
    aux.Close();
    aux.SetSQL(QStringLiteral(
        "SELECT EMPRESA, NOME FROM TABEMPRESA WHERE CODAUDESP = :CODAUDESP AND EMPRESA <> :EMPRESA"));
    aux.SetParam(QStringLiteral("CODAUDESP"), ds.FieldByName(QStringLiteral("CODAUDESP")).Value());
    aux.SetParam(QStringLiteral("EMPRESA"), ds.FieldByName(QStringLiteral("EMPRESA")).Value());
    aux.Open();
    if (aux.IsEmpty()) {
        aux.Close();
        return;
    }
    // The text is put together while the query is still open, since its fields are needed for the
    // name of the other entity.
    const QString texto = QStringLiteral("Código do ZUV ja informado para a Unidade Gestora \"") +
                          aux.FieldByName(QStringLiteral("EMPRESA")).AsString() + QLatin1Char('-') +
                          aux.FieldByName(QStringLiteral("NOME")).AsString().trimmed() +
                          QStringLiteral("\"!");
    aux.Close();
    RecusarCodigo(ds, texto);
}

// Same check for units, but limited to one entity: a unit counts as a rival only if it has a
// DESDIS row for that entity. Two units of different entities may therefore carry the same code.
void TDMConfig::ValidarCodigoUniExec(TClientDataSet &ds) {
    TFDQuery &aux = *m_con.CdsAuxDM;
    aux.Close();
    aux.SetSQL(QStringLiteral(
        "SELECT U.CODLO, U.NOME FROM TABUNIDADE U WHERE U.CODAUDESP = :CODAUDESP AND U.CODLO <> :CODLO "
        "AND EXISTS (SELECT 1 FROM DESDIS D WHERE D.PODER = U.PODER AND D.ORGAO = U.ORGAO "
        "AND D.UNIDADE = U.UNIDADE AND D.EMPRESA = :EMPRESA)"));
    aux.SetParam(QStringLiteral("CODAUDESP"), ds.FieldByName(QStringLiteral("CODAUDESP")).Value());
    aux.SetParam(QStringLiteral("CODLO"), ds.FieldByName(QStringLiteral("CODLO")).Value());
    // The entity is that of the current CdsUg row; without one, it is the entity CdsUniExec was
    // opened with.
    aux.SetParam(QStringLiteral("EMPRESA"), CdsUg.Active() && !CdsUg.IsEmpty()
                                                ? CdsUg.FieldByName(QStringLiteral("EMPRESA")).Value()
                                                : ds.Param(QStringLiteral("EMPRESA")));
    aux.Open();
    if (aux.IsEmpty()) {
        aux.Close();
        return;
    }
    const QString texto = QStringLiteral("Código do ZUV ja informado para a Unidade Executora \"") +
                          aux.FieldByName(QStringLiteral("CODLO")).AsString().trimmed() + QLatin1Char('-') +
                          aux.FieldByName(QStringLiteral("NOME")).AsString().trimmed() +
                          QStringLiteral("\"!");
    aux.Close();
    RecusarCodigo(ds, texto);
}

// Reopens the units for the entity now current in CdsUg. It runs on each scroll, and the test at
// the top covers scroll events from a closed or empty set.
void TDMConfig::TrocarEntidade() {
    if (!CdsUg.Active() || CdsUg.IsEmpty())
        return;
    // Settles an edit in progress before the set is closed, as closing would discard the values
    // the user has typed.
    if (CdsUniExec.Active())
        CdsUniExec.CheckBrowseMode();
    const QVariant empresa = CdsUg.FieldByName(QStringLiteral("EMPRESA")).Value();
    CdsUniExec.Close();
    // The parameter is set between Close and Open because the query reads it on opening; changing
    // it on an open set would leave the old entity's rows in view.
    CdsUniExec.SetParam(QStringLiteral("EMPRESA"), empresa);
    CdsUniExec.Open();
}

// Display text for the stored S or N. Anything else, null included, shows as empty, so an
// undecided row is not presented as "Não".
QString TDMConfig::TextoEnviado(const QVariant &valor) {
    const QString v = valor.toString().trimmed();
    if (v == QLatin1String("S"))
        return QStringLiteral("Sim");
    if (v == QLatin1String("N"))
        return QStringLiteral("Não");
    return QString();
}

// The reverse of TextoEnviado: "Sim" becomes S, "Não" becomes N, and other text becomes a null
// value. The words must match exactly, capitals included, so the two methods have to change
// together.
QVariant TDMConfig::ValorEnviado(const QString &texto) {
    if (texto == QLatin1String("Sim"))
        return QStringLiteral("S");
    // QStringLiteral and not QLatin1String as above, because of the accented letter: read as
    // Latin-1, its UTF-8 bytes would be two characters and the comparison would fail.
    if (texto == QStringLiteral("Não"))
        return QStringLiteral("N");
    return QVariant();
}

// Answers by trying: the integration counts as present if the probe query opens on its connection.
// Any exception means false, so a server that is down gives the same answer as one never set up.
// The call can take as long as a connection attempt does.
bool TDMConfig::temIntegracaoTasmor() {
    try {
        sqlTasmor.SetConnection(m_con.ConexaoTasmor);
        sqlTasmor.Close();
        sqlTasmor.Open();
        sqlTasmor.Close();
        return true;
    } catch (...) {
        try {
            // Closing may fail as well on a broken connection; that must not replace the plain
            // answer false.
            sqlTasmor.Close();
        } catch (...) {
        }
        return false;
    }
}

// Gives the previous exercise's connection or raises a readable error. The routines below go
// through it, so a database that was not configured ends in this message and not in a null
// pointer.
TFDConnection &TDMConfig::Ant() {
    if (!m_con.ConexaoAnt)
        throw EZuvError(QStringLiteral("Base de dados do exercício anterior não configurada."));
    return *m_con.ConexaoAnt;
}

// ---- maintenance routines

void TDMConfig::AbrirAuxAnterior(const QString &sql, const QString &indice) {
    // Leaves cdsAux_ant open on the previous exercise's rows for the caller, who closes it. Any
    // result left by an earlier routine is dropped first.
    cdsAux_ant.Close();
    cdsAux_ant.SetConnection(&Ant());
    cdsAux_ant.SetSQL(sql);
    cdsAux_ant.Open();
    // The index is needed by callers that search with FindKey. Atualiza_Responsavel passes none,
    // since it just walks the rows in the order of the query.
    if (!indice.isEmpty())
        cdsAux_ant.SetIndexFieldNames(indice);
}

// Opens cdsAux on rows to be changed, with the table and keys its changes will be written by. The
// index columns set what FindKey compares, so callers must give their key values in the same
// order.
void TDMConfig::AbrirAuxGravavel(const QString &sql, const QString &tabela, const QStringList &chaves,
                                 const QString &indice) {
    cdsAux.Close();
    cdsAux.SetSQL(sql);
    cdsAux.SetUpdateTableName(tabela);
    cdsAux.Open();
    // The flags come after Open, when the fields exist, and before the first edit is applied. This
    // set has no AfterOpen handler to do it.
    MarcarCampos(cdsAux, chaves, {});
    cdsAux.SetIndexFieldNames(indice);
}

// Brings over persons whose term runs past the previous exercise. A person is matched by entity,
// CPF, CARGO and TIPO_RESP: a match has its empty columns filled, no match adds a row with a new
// code. Values already entered in this exercise are not replaced.
void TDMConfig::Atualiza_Responsavel() {
    if (!CdsResp.Active())
        CdsResp.Open();

    // MEXER is read from the previous exercise's own client record. If it is 2024, a term ending
    // in March 2025 is taken and one ending on 31 December 2024 is not; a term without an end date
    // is not taken either.
    AbrirAuxAnterior(
        QStringLiteral(
            "SELECT empresa, CODIGO, NOME, CARGO, RG, ORGAO_EXP, CPF, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, "
            "MUNICIPIO, ESTADO, CEP, DDDFONE, FONE, FILIACAO, DATA_INICIO, DATA_FIM, EMAIL, ATIVO, "
            "MATRICULA, "
            "TIPO_RESP, TIPO_RELAT, CRC, UF_CRC, PROVIMENTO, DATA_ALTERA, CNPJ_EMPRESA_TERC, "
            "RAZAO_EMPRESA_TERC, "
            "ESCOLARIDADE, OAB, UFOAB, RESP_EMP, RESP_LIQ, RESP_PAG, NATO_NOMEACAO, NDOE_NOMEACAO, "
            "NATO_EXONERACAO, "
            "NDOE_EXONERACAO, DATA_NOMEACAO, DATA_EXONERACAO, CODIGO_TCE, TIPO_ATOMOVIMENTACAO, "
            "TIPO_DOCMOVIMENTACAO, "
            "ANO_ATOMOVIMENTACAO, DATA_ATOMOVIMENTACAO, NRO_ATO FROM RESPONSAVEIS "
            "WHERE EMPRESA IS NOT NULL AND CPF IS NOT NULL AND CARGO IS NOT NULL AND TIPO_RESP IS NOT NULL "
            "AND EXTRACT(YEAR FROM DATA_FIM) > (SELECT FIRST 1 CAST(MEXER AS INTEGER) FROM CADCLI) "
            "ORDER BY EMPRESA, CODIGO"),
        QString());
    if (cdsAux_ant.IsEmpty()) {
        cdsAux_ant.Close();
        return;
    }

    TFDConnection &c = *m_con.Conexao;
    // The highest code of the whole table, not of one entity, so codes given below clash with no
    // existing row. If it is 40, the first two new persons get 41 and 42.
    int maiorCodigo =
        c.ExecSQLScalar(QStringLiteral("SELECT COALESCE(MAX(CODIGO), 0) FROM RESPONSAVEIS")).toInt();
    // The DB value comes from this database's client record, not from the row being copied.
    const QVariant entidade = EntidadeCliente(c);

    AbrirAuxGravavel(
        QStringLiteral("SELECT * FROM RESPONSAVEIS WHERE EMPRESA IS NOT NULL AND CPF IS NOT NULL "
                       "AND CARGO IS NOT NULL AND TIPO_RESP IS NOT NULL"),
        QStringLiteral("RESPONSAVEIS"), {QStringLiteral("EMPRESA"), QStringLiteral("CODIGO")},
        QStringLiteral("empresa;CPF;CARGO;TIPO_RESP"));

    // Columns copied when empty here. Each name must be in both selects, because it is looked up
    // in both sets. The match columns, DB and CODIGO are absent: they are set on new rows alone,
    // and the old code is not carried over.
    static const QStringList copiados = {"nome",
                                         "rg",
                                         "orgao_exp",
                                         "ENDERECO",
                                         "numero",
                                         "complemento",
                                         "bairro",
                                         "MUNICIPIO",
                                         "ESTADO",
                                         "CEP",
                                         "DDDFONE",
                                         "FILIACAO",
                                         "DATA_INICIO",
                                         "DATA_FIM",
                                         "EMAIL",
                                         "ATIVO",
                                         "MATRICULA",
                                         "TIPO_RELAT",
                                         "CRC",
                                         "UF_CRC",
                                         "PROVIMENTO",
                                         "CNPJ_EMPRESA_TERC",
                                         "RAZAO_EMPRESA_TERC",
                                         "ESCOLARIDADE",
                                         "OAB",
                                         "UFOAB",
                                         "RESP_EMP",
                                         "RESP_LIQ",
                                         "RESP_PAG",
                                         "NATO_NOMEACAO",
                                         "NDOE_NOMEACAO",
                                         "NATO_EXONERACAO",
                                         "NDOE_EXONERACAO",
                                         "DATA_NOMEACAO",
                                         "DATA_EXONERACAO",
                                         "CODIGO_TCE",
                                         "TIPO_ATOMOVIMENTACAO",
                                         "TIPO_DOCMOVIMENTACAO",
                                         "ANO_ATOMOVIMENTACAO",
                                         "DATA_ATOMOVIMENTACAO",
                                         "NRO_ATO"};

    for (cdsAux_ant.First(); !cdsAux_ant.Eof(); cdsAux_ant.Next()) {
        // The order follows the index of cdsAux: empresa, CPF, CARGO, TIPO_RESP. Changing one
        // without the other would make the search compare the wrong columns.
        const QVariantList chave = {cdsAux_ant.FieldByName(QStringLiteral("EMPRESA")).Value(),
                                    cdsAux_ant.FieldByName(QStringLiteral("CPF")).Value(),
                                    cdsAux_ant.FieldByName(QStringLiteral("CARGO")).Value(),
                                    cdsAux_ant.FieldByName(QStringLiteral("TIPO_RESP")).Value()};
        if (cdsAux.FindKey(chave)) {
            // Only empty columns are filled: a row with nothing to fill is left untouched.
            bool falta = false;
            for (const QString &campo : copiados)
                if (cdsAux.FieldByName(campo).IsNull() && !cdsAux_ant.FieldByName(campo).IsNull())
                    falta = true;
            if (!falta)
                continue;
            cdsAux.Edit();
        } else {
            // Once posted, this row is found by FindKey as well. A second old row with the same
            // four values therefore fills its gaps and does not add the person again.
            cdsAux.Append();
            cdsAux.FieldByName(QStringLiteral("DB")).SetValue(entidade);
            cdsAux.FieldByName(QStringLiteral("EMPRESA")).SetValue(chave[0]);
            cdsAux.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(++maiorCodigo);
            cdsAux.FieldByName(QStringLiteral("CPF")).SetValue(chave[1]);
            cdsAux.FieldByName(QStringLiteral("CARGO")).SetValue(chave[2]);
            cdsAux.FieldByName(QStringLiteral("TIPO_RESP")).SetValue(chave[3]);
        }
        // Serves both branches: it fills the gaps of a matched row and nearly the whole of a new
        // one.
        for (const QString &campo : copiados)
            if (cdsAux.FieldByName(campo).IsNull())
                cdsAux.FieldByName(campo).SetValue(cdsAux_ant.FieldByName(campo).Value());
        cdsAux.Post();
    }

    // Without changes, the sequence and the open screen are left alone.
    if (cdsAux.ChangeCount() > 0) {
        Gravar(cdsAux);
        // maiorCodigo now holds the last code given out, so the sequence is brought into line with
        // it. Gravar raises on a refused row, so this is reached only when the batch was accepted.
        // The number is joined to the text because this statement takes no parameters.
        c.ExecDirect(QStringLiteral("ALTER SEQUENCE GEN_RESPONSAVEIS_ID RESTART WITH ") +
                     QString::number(maiorCodigo));
        CdsResp.Close();
        CdsResp.Open();
    }
    cdsAux.Close();
    cdsAux_ant.Close();
}

// Copies the original value and category of commitments carried over from the previous exercise.
// PKEMPR of a row here is PKEMP of the same commitment there. Rows already equal are skipped, so a
// second run finds nothing to write.
void TDMConfig::Atualiza_DESPES_RP() {
    if (!CdsResto.Active())
        CdsResto.Open();

    // A commitment that was itself carried over keeps its first value: with VAORIGINAL 1000 and
    // VADEM 300 the result is 1000. One made in that exercise has no VAORIGINAL, and its VADEM is
    // used. The category follows the same rule.
    AbrirAuxAnterior(QStringLiteral("SELECT PKEMP, COALESCE(VAORIGINAL, VADEM) AS VAORIGINAL, "
                                    "COALESCE(CATEC_ANT2, CATEC) AS CATEC_ANT2 "
                                    "FROM DESPES WHERE COALESCE(CATEC_ANT2, CATEC) IS NOT NULL"),
                     QStringLiteral("PKEMP"));
    AbrirAuxGravavel(
        QStringLiteral(
            "SELECT PKEMP, PKEMPR, VAORIGINAL, CATEC_ANT2 FROM DESPES WHERE ANO_RESTO IS NOT NULL"),
        QStringLiteral("DESPES"), {QStringLiteral("PKEMP")}, QStringLiteral("PKEMP"));

    for (CdsResto.First(); !CdsResto.Eof(); CdsResto.Next()) {
        const int pkempr = CdsResto.FieldByName(QStringLiteral("PKEMPR")).AsInteger();
        // Without a link to the previous exercise there is nothing to look up.
        if (pkempr <= 0)
            continue;
        // Both searches also place the cursors: the lines below read the old row and edit the
        // current one through them, so both must succeed first.
        if (!cdsAux_ant.FindKey({pkempr}) ||
            !cdsAux.FindKey({CdsResto.FieldByName(QStringLiteral("PKEMP")).Value()}))
            continue;
        const QVariant valor = cdsAux_ant.FieldByName(QStringLiteral("VAORIGINAL")).Value();
        const QVariant categoria = cdsAux_ant.FieldByName(QStringLiteral("CATEC_ANT2")).Value();
        // The values are compared as text, the same way for amount and category; equal rows are
        // not edited and stay out of the batch.
        if (cdsAux.FieldByName(QStringLiteral("VAORIGINAL")).AsString() ==
                cdsAux_ant.FieldByName(QStringLiteral("VAORIGINAL")).AsString() &&
            cdsAux.FieldByName(QStringLiteral("CATEC_ANT2")).AsString() ==
                cdsAux_ant.FieldByName(QStringLiteral("CATEC_ANT2")).AsString())
            continue;
        cdsAux.Edit();
        cdsAux.FieldByName(QStringLiteral("VAORIGINAL")).SetValue(valor);
        cdsAux.FieldByName(QStringLiteral("CATEC_ANT2")).SetValue(categoria);
        cdsAux.Post();
    }

    // A failure is kept as text and raised at the end, so that the sets are closed and CdsResto is
    // reopened in either case.
    QString falha;
    if (cdsAux.ChangeCount() > 0) {
        try {
            // Lives for just this write. It is destroyed on leaving the try block, so the check is
            // back on before the error is handled.
            TTriggerDesligado trigger(*m_con.Conexao, QStringLiteral("TB_DESPES"));
            Gravar(cdsAux);
        } catch (const EZuvError &e) {
            falha = e.Message();
        } catch (const std::exception &e) {
            falha = QString::fromUtf8(e.what());
        }
        // Drops changes the database refused, so they do not linger in the helper set the other
        // routines use.
        cdsAux.CancelUpdates();
    }
    cdsAux.Close();
    cdsAux_ant.Close();
    CdsResto.Close();
    CdsResto.Open();
    if (!falha.isEmpty())
        throw EZuvError(QStringLiteral("Não foi possível atualizar os empenhos do exercício anterior: ") +
                        falha);
}

// Does for settlements what Atualiza_DESPES_RP does for commitments, with the original value alone
// and a key of two columns.
void TDMConfig::Atualiza_VIEWLIQ_RP() {
    if (!CdsLiq.Active())
        CdsLiq.Open();

    // Rows without any value are left out, so a value in this exercise is never overwritten with
    // null.
    AbrirAuxAnterior(
        QStringLiteral("SELECT PKEMP, NUMSUB, COALESCE(VAORIGINAL, VADEM) AS VAORIGINAL FROM VIEWLIQ "
                       "WHERE COALESCE(VAORIGINAL, VADEM) IS NOT NULL"),
        QStringLiteral("pkemp;numsub"));
    AbrirAuxGravavel(
        QStringLiteral(
            "SELECT PKEMP, NUMSUB, VAORIGINAL FROM VIEWLIQ "
            "WHERE EXTRACT(YEAR FROM DATAE) < (SELECT FIRST 1 CAST(MEXER AS INTEGER) FROM CADCLI)"),
        QStringLiteral("VIEWLIQ"), {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB")},
        QStringLiteral("PKEMP;NUMSUB"));

    for (CdsLiq.First(); !CdsLiq.Eof(); CdsLiq.Next()) {
        const int pkempr = CdsLiq.FieldByName(QStringLiteral("PKEMPR")).AsInteger();
        if (pkempr <= 0)
            continue;
        const QVariant numsub = CdsLiq.FieldByName(QStringLiteral("NUMSUB")).Value();
        // The settlement number is the same in both databases; only the commitment key differs.
        // With PKEMP 15, PKEMPR 900 and NUMSUB 2, the old row is (900, 2) and the current one (15,
        // 2).
        if (!cdsAux_ant.FindKey({pkempr, numsub}) ||
            !cdsAux.FindKey({CdsLiq.FieldByName(QStringLiteral("PKEMP")).Value(), numsub}))
            continue;
        if (cdsAux.FieldByName(QStringLiteral("VAORIGINAL")).AsString() ==
            cdsAux_ant.FieldByName(QStringLiteral("VAORIGINAL")).AsString())
            continue;
        cdsAux.Edit();
        cdsAux.FieldByName(QStringLiteral("VAORIGINAL"))
            .SetValue(cdsAux_ant.FieldByName(QStringLiteral("VAORIGINAL")).Value());
        cdsAux.Post();
    }
    if (cdsAux.ChangeCount() > 0) {
        // Raises on a refused row, so CdsLiq is reopened only after the batch was accepted.
        Gravar(cdsAux);
        CdsLiq.Close();
        CdsLiq.Open();
    }
    cdsAux.Close();
    cdsAux_ant.Close();
}

void TDMConfig::AjustaCPF_CNPJ_responsaveis() {
    // Blank values stay blank: a padded empty number would pass the record's required-CPF check.
    // Both numbers are rewritten together or not at all.
    TTransacaoEscopo transacao(*m_con.Conexao);
    // Touches numbers of exactly 11 characters. 12345678901 becomes 123.456.789-01, which has 14
    // characters, so a second run passes over it. LPAD restores leading zeros when NUMERO comes
    // back shorter.
    sqlAtualiza.ExecSQL(QStringLiteral(
        "UPDATE RESPONSAVEIS R SET R.CPF = (SELECT SUBSTRING(LPAD(P.NUMERO, 11, '0') FROM 1 FOR 3) || '.' || "
        "SUBSTRING(LPAD(P.NUMERO, 11, '0') FROM 4 FOR 3) || '.' || SUBSTRING(LPAD(P.NUMERO, 11, '0') FROM 7 "
        "FOR 3) "
        "|| '-' || SUBSTRING(LPAD(P.NUMERO, 11, '0') FROM 10 FOR 2) FROM PEGA_NUMERO(R.CPF) P) "
        "WHERE R.CPF IS NOT NULL AND CHAR_LENGTH(R.CPF) = 11 AND TRIM(R.CPF) <> ''"));
    // The same for 14 characters: 12345678901234 becomes 12.345.678/9012-34, which has 18 and is
    // not picked up again.
    sqlAtualiza.ExecSQL(QStringLiteral(
        "UPDATE RESPONSAVEIS R SET R.CNPJ_EMPRESA_TERC = (SELECT SUBSTRING(LPAD(P.NUMERO, 14, '0') FROM 1 "
        "FOR 2) "
        "|| '.' || SUBSTRING(LPAD(P.NUMERO, 14, '0') FROM 3 FOR 3) || '.' || SUBSTRING(LPAD(P.NUMERO, 14, "
        "'0') "
        "FROM 6 FOR 3) || '/' || SUBSTRING(LPAD(P.NUMERO, 14, '0') FROM 9 FOR 4) || '-' || "
        "SUBSTRING(LPAD(P.NUMERO, 14, '0') FROM 13 FOR 2) FROM PEGA_NUMERO(R.CNPJ_EMPRESA_TERC) P) "
        "WHERE R.CNPJ_EMPRESA_TERC IS NOT NULL AND CHAR_LENGTH(R.CNPJ_EMPRESA_TERC) = 14 "
        "AND TRIM(R.CNPJ_EMPRESA_TERC) <> ''"));
    // Committed before the reopening below, so CdsResp shows the rewritten numbers.
    transacao.Commit();
    CdsResp.Close();
    CdsResp.Open();
}

// One-time conversion for clients whose EST is GO, run each time CdsResp is about to open. It
// moves the existing codes to CODIGO_TCE and numbers each entity's persons from 1. The column's
// existence is the sign that it has been done, so creating CODIGO_TCE by other means would stop
// the conversion from running.
void TDMConfig::AjustarCodigoResponsaveis() {
    if (!CdsCliente.Active())
        CdsCliente.Open();
    if (CdsCliente.IsEmpty() ||
        CdsCliente.FieldByName(QStringLiteral("EST")).AsString().trimmed() != QLatin1String("GO"))
        return;
    TFDConnection &c = *m_con.Conexao;
    const QVariant existe = c.ExecSQLScalar(
        QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'RESPONSAVEIS' "
                       "AND TRIM(RDB$FIELD_NAME) = 'CODIGO_TCE'"));
    if (existe.toInt() > 0)
        return;

    // Runs ahead of the transaction, because Firebird lets statements use a new column only after
    // its creation is committed.
    c.ExecDirect(QStringLiteral("ALTER TABLE RESPONSAVEIS ADD CODIGO_TCE INTEGER"));
    // The new column and the renumbering stand or fall together: on any failure the column goes
    // again, so the conversion runs whole the next time.
    try {
        TTransacaoEscopo tx(c);
        // Keeps the old code before it is changed; the next statements overwrite CODIGO.
        c.ExecSQL(QStringLiteral("UPDATE RESPONSAVEIS SET CODIGO_TCE = CODIGO"));
        // Moving the old codes below zero frees the positive numbers. Without this, a new number
        // could equal the old code of a person not yet reached, and the update by CODIGO would hit
        // both.
        c.ExecSQL(QStringLiteral("UPDATE RESPONSAVEIS SET CODIGO = (CODIGO * -1) WHERE CODIGO > 0"));
        QList<QVariant> entidades;
        // The entities are collected first and the updates made afterwards, so no row is changed
        // while a query over the same table is being read.
        c.ForEachRow(
            QStringLiteral("SELECT DISTINCT EMPRESA FROM RESPONSAVEIS"), {}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) { entidades << r[0]; });
        for (const QVariant &empresa : entidades) {
            // Descending order on the negated codes is the original ascending order: 3, 7 and 12
            // became -3, -7 and -12, are read in that sequence and end as 1, 2 and 3.
            QList<int> codigos;
            c.ForEachRow(
                QStringLiteral(
                    "SELECT CODIGO FROM RESPONSAVEIS WHERE EMPRESA = :EMPRESA ORDER BY CODIGO DESC"),
                {{QStringLiteral("EMPRESA"), empresa}}, [](const QList<TDbColumn> &) {},
                [&](QVector<QVariant> &r) { codigos << r[0].toInt(); });
            int contador = 1;
            for (int atual : codigos) {
                // Also what moves the counter on: after an update its number is taken, so the next
                // person's search finds it in use and goes one further.
                while (c.ExecSQLScalar(
                            QStringLiteral("SELECT COUNT(*) FROM RESPONSAVEIS WHERE EMPRESA = :EMPRESA AND "
                                           "CODIGO = :CODIGO"),
                            {{QStringLiteral("EMPRESA"), empresa}, {QStringLiteral("CODIGO"), contador}})
                           .toInt() > 0)
                    ++contador;
                c.ExecSQL(QStringLiteral("UPDATE RESPONSAVEIS SET CODIGO = :NOVO WHERE EMPRESA = :EMPRESA "
                                         "AND CODIGO = :ATUAL"),
                          {{QStringLiteral("NOVO"), contador},
                           {QStringLiteral("EMPRESA"), empresa},
                           {QStringLiteral("ATUAL"), atual}});
            }
        }
        tx.Commit();
    } catch (...) {
        try {
            // The transaction object is already destroyed here, so the column is dropped outside
            // it. A failure to drop is swallowed, so that the original error is the one reported.
            c.ExecDirect(QStringLiteral("ALTER TABLE RESPONSAVEIS DROP CODIGO_TCE"));
        } catch (...) {
        }
        // The exception leaves through BeforeOpen, so CdsResp does not open on codes that were not
        // converted.
        throw;
    }
    sqlScript.Close();
    sqlAux.Close();
}
