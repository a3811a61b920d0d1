// Court bank accounts: the repair of the court columns of the account details that every bank-related
// monthly file runs first, and the files of account balances (CTB) and of transfers (TRB, TFR).
#include "foundation/core/Dialogs.h"
#include "foundation/db/TransacaoEscopo.h"
#include "generation/writers/MensalComum.h"

#include "foundation/core/DM.h"
#include "generation/writers/DmArqsEscritores.h"
#include "foundation/utils/Rotinas.h"

#include <optional>

namespace {

// Chart-of-accounts codes of the details that hold no real bank account.
const char *const kContasTipo04[] = {"114110200", "114110300", "114119900", "114410101", "114410104",
                                     "114410700", "114411101", "114411700", "114910100", "114910300",
                                     "114910500", "114910600", "114910700", "114910800", "114910900"};
// Each list holds whole nine-digit codes that are compared with IN, so a longer chart code under
// one of them does not match. No code stands in both lists; keep it so, because in SqlTipoContaTCE
// the first list wins and the entry in the second would have no effect.
const char *const kContasTipo05[] = {
    "114410102", "114410103", "114410105", "114410107", "114410108", "114410109", "114410201", "114410202",
    "114410301", "114410302", "114410303", "114410401", "114410402", "114410403", "114410500", "114411102",
    "114411103", "114411105", "114411107", "114411108", "114411109", "114411201", "114411202", "114411301",
    "114411302", "114411303", "114411401", "114411402", "114411403", "114411500"};

// The array length is deduced from the argument, so a code can be added to either list without a
// count to update. The result is the inside of an IN, such as '114110200', '114110300', with the
// quotes included.
template <std::size_t N> QString ListaSql(const char *const (&codigos)[N]) {
    QStringList l;
    for (const char *c : codigos)
        l << QStringLiteral("'%1'").arg(QLatin1String(c));
    return l.join(QStringLiteral(", "));
}

// The engine's answer to a column, table or procedure the statement names and the database lacks.
bool BaseSemEstrutura(const std::exception &e) {
    // An exception that did not come from the database layer gives a null pointer here and so
    // counts as an ordinary failure. A lost connection is ruled out before the text is looked at,
    // since it says nothing about the structure of the database.
    const auto *db = dynamic_cast<const EDbError *>(&e);
    if (!db || db->IsConnectionLost())
        return false;
    // The decision rests on the engine's English wording, compared without regard to case. A
    // message in other words makes the callers rethrow the exception instead of reporting an
    // outdated database.
    return db->Message().contains(QLatin1String("Column unknown"), Qt::CaseInsensitive) ||
           db->Message().contains(QLatin1String("Table unknown"), Qt::CaseInsensitive) ||
           db->Message().contains(QLatin1String("Procedure unknown"), Qt::CaseInsensitive);
}

// Tells that the database is out of date, `e` being the engine's answer (into `erro`); false.
bool BaseDesatualizada(const std::exception &e, QString *erro) {
    // The caller may pass a null pointer when it does not want the text. When it does, the
    // engine's message is stored before the warning is shown, and ContasBancariasProntas later
    // puts it in the log.
    if (erro)
        *erro = QString::fromUtf8(e.what());
    ::ExibeMensagem(QStringLiteral("Base desatualizada! Atualizar o TABDEF!"), TMsgDlgType::mtWarning, mbOK);
    // The result is fixed so that a caller can end with `return BaseDesatualizada(...)` and pass
    // the failure on in one step.
    return false;
}

} // namespace

// Short form with the default prefixes and no alias. ComApelido leaves a blank at the end when
// there is no alias, and trimming it gives an expression that can be placed inside a larger one.
QString SqlTipoContaTCE(const QString &balco) {
    return SqlTipoContaTCE(balco, TOpcoesTipoContaTCE()).trimmed();
}

namespace {

// The result ends in a blank in both cases, so a keyword or the next piece of SQL can be joined
// directly. With the alias BANCO, expression X becomes "X AS BANCO "; with an empty or blank alias
// it is just "X ".
QString ComApelido(const QString &expr, const QString &apelido) {
    return expr +
           (apelido.trimmed().isEmpty() ? QStringLiteral(" ") : QStringLiteral(" AS ") + apelido + u' ');
}

// A prefix as a SQL literal: digits only (the prefixes are ours, never outside input).
QString Prefixo(const QString &p) {
    return SomenteNumeros(p);
}

// The register column of the account, wrapped with the default when one is given.
QString ColunaConta(const QString &conta, const char *coluna, const QString &padrao) {
    // `padrao` is SQL text and not a bare value, so a text default must bring its own quotes: '0'
    // in quotes gives COALESCE(C.CONTA_XML, '0'). With a blank default, a null in the register
    // stays null in the result.
    const QString c = conta + u'.' + QLatin1String(coluna);
    return padrao.trimmed().isEmpty() ? c : QStringLiteral("COALESCE(%1, %2)").arg(c, padrao);
}

// An empty list would produce "IN ()", which is not valid SQL. Teste888 and Teste777 therefore
// look at isEmpty() first and fall back to the built-in lists.
QString ListaSql(const QStringList &codigos) {
    QStringList l;
    for (const QString &c : codigos)
        l << QStringLiteral("'%1'").arg(Prefixo(c));
    return l.join(QStringLiteral(", "));
}

// The tests of the 888 and the 777 details under the rules `r` over the chart code `b`.
QString Teste888(const QString &b, const TRegrasContasTCE &r) {
    // A list given by the rules replaces the built-in one and is not added to it, so a rule set
    // that gives its own list must repeat the built-in codes it still wants.
    return QStringLiteral("%1 IN (%2)").arg(b, r.Contas888.isEmpty() ? ListaSql(kContasTipo04) : ListaSql(r.Contas888));
}

// With neither list nor prefixes the built-in list applies. A list alone replaces it, prefixes
// alone also drop it, and with both a code passes by either. For instance, an empty list and the
// single prefix 1144 give just "D.BALCO_TCE STARTING WITH '1144'".
QString Teste777(const QString &b, const TRegrasContasTCE &r) {
    QStringList t;
    if (!r.Contas777.isEmpty() || r.Prefixos777.isEmpty())
        t << QStringLiteral("%1 IN (%2)").arg(b, r.Contas777.isEmpty() ? ListaSql(kContasTipo05) : ListaSql(r.Contas777));
    for (const QString &p : r.Prefixos777)
        t << QStringLiteral("%1 STARTING WITH '%2'").arg(b, Prefixo(p));
    // Several tests are wrapped in parentheses so that the ORs stay one condition wherever the
    // text is placed; a single test needs none.
    return t.size() == 1 ? t.first() : u'(' + t.join(QStringLiteral(" OR ")) + u')';
}

// Cash, the 888 accounts and the 777 accounts get fixed codes; any other account its register column.
QString SqlFixoTCE(const QString &conta, const QString &detalhe, const char *coluna, const char *caixa,
                   const char *lista04, const char *lista05, const QString &apelido, const QString &padrao,
                   const TRegrasContasTCE &r) {
    // The chart code is read from the detail alias while the fallback column comes from the
    // account alias, so both aliases must be joined in the statement that receives this text.
    const QString b = detalhe + QStringLiteral(".BALCO_TCE");
    // SQL takes the first WHEN that is true, so cash comes before the 888 test and the 888 test
    // before the 777 one; a code that meets both gets the 888 value. A null BALCO_TCE makes the
    // tests unknown and falls to the register column. The seven pieces go in with one arg() call,
    // so a percent sign inside one of them is not replaced again.
    return ComApelido(QStringLiteral("CASE WHEN %1 STARTING WITH '1111101' THEN '%2' WHEN %3 THEN '%4' "
                                     "WHEN %5 THEN '%6' ELSE %7 END")
                          .arg(b, QLatin1String(caixa), Teste888(b, r), QLatin1String(lista04), Teste777(b, r),
                               QLatin1String(lista05), ColunaConta(conta, coluna, padrao)),
                      apelido);
}

} // namespace

// The order of the tests decides the type. The linked prefix comes before the two lists and the
// investment prefix after them, so a short investment prefix cannot take a listed code. With the
// long prefixes, 114419901 gives '02', 114110200 gives '04', 114410102 gives '05', a code starting
// with 1111150 gives '02', and a code that meets no test gives '01'.
QString SqlTipoContaTCE(const QString &balco, const TOpcoesTipoContaTCE &o, const QString &apelido) {
    return ComApelido(QStringLiteral("CASE WHEN %1 STARTING WITH '1111101' THEN '03' "
                                     "WHEN %1 STARTING WITH '%4' THEN '02' "
                                     "WHEN %1 IN (%2) THEN '04' WHEN %1 IN (%3) THEN '05' "
                                     "WHEN %1 STARTING WITH '%5' THEN '02' ELSE '01' END")
                          .arg(balco, ListaSql(kContasTipo04), ListaSql(kContasTipo05),
                               Prefixo(o.PrefixoVinculada), Prefixo(o.PrefixoAplicacao)),
                      apelido);
}

// With the nine-digit linked prefix only codes beginning with 114419901 become '02' in that test.
// Other 114 codes go on to the two lists and, when not listed, end as '01'.
TOpcoesTipoContaTCE TipoContaTCEPrefixosLongos() {
    TOpcoesTipoContaTCE o;
    o.PrefixoVinculada = QStringLiteral("114419901");
    o.PrefixoAplicacao = QStringLiteral("1111150");
    return o;
}

// This and the next three short forms pass a default-built rule set, so a caller without rules of
// its own goes through the same CASE expressions as one that has them.
QString SqlBancoTCE(const QString &conta, const QString &detalhe, const QString &apelido,
                    const QString &padrao) {
    return SqlBancoTCE(conta, detalhe, apelido, padrao, TRegrasContasTCE());
}

QString SqlAgenciaTCE(const QString &conta, const QString &detalhe, const QString &apelido,
                      const QString &padrao) {
    return SqlAgenciaTCE(conta, detalhe, apelido, padrao, TRegrasContasTCE());
}

QString SqlDvContaTCE(const QString &conta, const QString &detalhe, const QString &apelido,
                      const QString &padrao) {
    return SqlDvContaTCE(conta, detalhe, apelido, padrao, TRegrasContasTCE());
}

QString SqlContaTCE(const QString &conta, const QString &detalhe, const QString &apelido,
                    const QString &padrao) {
    return SqlContaTCE(conta, detalhe, apelido, padrao, TRegrasContasTCE());
}

// The fixed codes here and in the agency and digit builders are as long as the fields that ContaDe
// and the CTB records write: three positions for the bank, four for the agency and one for the
// digit. A code of another length would no longer fill its field exactly.
QString SqlBancoTCE(const QString &conta, const QString &detalhe, const QString &apelido, const QString &padrao,
                    const TRegrasContasTCE &r) {
    return SqlFixoTCE(conta, detalhe, "BANCO", "999", "888", "777", apelido, padrao, r);
}

QString SqlAgenciaTCE(const QString &conta, const QString &detalhe, const QString &apelido,
                      const QString &padrao, const TRegrasContasTCE &r) {
    return SqlFixoTCE(conta, detalhe, "AGENCIA_XML", "9999", "8888", "7777", apelido, padrao, r);
}

// For an ordinary account a null digit in the register stays null unless the caller gives a
// default. The transfer and balance queries pass '-1', and the writers later take that marker out
// of the digit before it goes into its one-character field.
QString SqlDvContaTCE(const QString &conta, const QString &detalhe, const QString &apelido,
                      const QString &padrao, const TRegrasContasTCE &r) {
    return SqlFixoTCE(conta, detalhe, "DV_CONTA_XML", "9", "8", "7", apelido, padrao, r);
}

// Unlike bank, agency and digit, the account number has no fixed 888 or 777 value. Two such
// details would share bank, agency and digit, so their number has to come from the detail for the
// court to tell them apart.
QString SqlContaTCE(const QString &conta, const QString &detalhe, const QString &apelido, const QString &padrao,
                    const TRegrasContasTCE &r) {
    const QString b = detalhe + QStringLiteral(".BALCO_TCE");
    // The two branches differ in which accounts are numbered by the detail: here only those that
    // pass the 888 or 777 test, below every code that starts with 114, whatever the lists of the
    // rules say.
    if (!r.NumeroPeloDetalheTCE) {
        // the 888 and 777 details are numbered by their own chart code (or by their court detail)
        const QString numero = r.MarcadoresPeloDetalheTCE
                                   ? QStringLiteral("COALESCE(NULLIF(%1.DETALHE_TCE, ''), %2)").arg(detalhe, b)
                                   : b;
        // Both marker tests use the same number, so their order has no effect here. A detail with
        // chart code 114110200 gets '114110200'; with MarcadoresPeloDetalheTCE and a court detail
        // of 55 it gets '55', and if that court detail is empty NULLIF makes it null and COALESCE
        // returns to the chart code.
        return ComApelido(QStringLiteral("CASE WHEN %1 STARTING WITH '1111101' THEN '999999999999' "
                                         "WHEN %2 THEN %5 WHEN %3 THEN %5 ELSE %4 END")
                              .arg(b, Teste888(b, r), Teste777(b, r), ColunaConta(conta, "CONTA_XML", padrao),
                                   numero),
                          apelido);
    }
    // every other account of the 114 group (the two lists included) is numbered by its court detail
    return ComApelido(QStringLiteral("CASE WHEN %1 STARTING WITH '1111101' THEN '999999999999' "
                                     "WHEN %1 = '114419901' OR %1 STARTING WITH '114' THEN "
                                     "COALESCE(NULLIF(%2.DETALHE_TCE, ''), %1) ELSE %3 END")
                          .arg(b, detalhe, ColunaConta(conta, "CONTA_XML", padrao)),
                      apelido);
}

// The type comes from one of two sources. Without a prefix table the built-in lists and one of the
// two prefix sets decide; with a table, the table alone decides and neither the lists nor the cash
// test takes part.
QString SqlTipoContaTCE(const QString &detalhe, const QString &apelido, const TRegrasContasTCE &r) {
    const QString b = detalhe + QStringLiteral(".BALCO_TCE");
    if (r.TiposPorPrefixo.isEmpty())
        return SqlTipoContaTCE(b, r.TipoPelosPrefixosLongos ? TipoContaTCEPrefixosLongos() : TOpcoesTipoContaTCE(),
                               apelido);
    // The tests follow the order in which the table yields its entries and the first match wins,
    // so a long prefix takes effect only if it comes before a shorter one that covers it. Cash
    // must have its own entry too: without one, a code starting with 1111101 that no other prefix
    // covers ends as '01'.
    QString s = QStringLiteral("CASE");
    for (const auto &[prefixo, tipo] : r.TiposPorPrefixo)
        s += QStringLiteral(" WHEN %1 STARTING WITH '%2' THEN '%3'").arg(b, Prefixo(prefixo), Prefixo(tipo));
    return ComApelido(s + QStringLiteral(" ELSE '01' END"), apelido);
}

// The columns come out as BANCO, AGENCIA, CONTA, DVCONTA, TIPOCONTA, and a caller that groups by
// position depends on that order. No defaults are passed, so a null in the register reaches the
// caller as null.
QString SqlColunasContaTCE(const QString &conta, const QString &detalhe, const TRegrasContasTCE &r) {
    return SqlBancoTCE(conta, detalhe, QStringLiteral("BANCO"), QString(), r) + QStringLiteral(", ") +
           SqlAgenciaTCE(conta, detalhe, QStringLiteral("AGENCIA"), QString(), r) + QStringLiteral(", ") +
           SqlContaTCE(conta, detalhe, QStringLiteral("CONTA"), QString(), r) + QStringLiteral(", ") +
           SqlDvContaTCE(conta, detalhe, QStringLiteral("DVCONTA"), QString(), r) + QStringLiteral(", ") +
           SqlTipoContaTCE(detalhe, QStringLiteral("TIPOCONTA"), r);
}

// Returns true when the columns were repaired or needed no repair, and false when the database
// lacks a column, table or procedure, after telling the user. Any other failure leaves as an
// exception. A caller must therefore treat false as "stop this file" and let exceptions pass to
// the run.
bool AtualizaContasBancariasTCE(TDmArqsBase &g, QString *erro) {
    // The repair keeps the court columns of the whole database: the accounts and details of every
    // entity, not only the run's (a transfer or a balance of the run may name another entity's detail).
    TFDConnection &c = *g.Conexao();
    // None of the statements below has parameters, so one empty map serves them all.
    const QVariantMap p;
    // The first place takes the assignments and the second the whole WHERE clause. An empty second
    // text updates every detail in the database.
    const QString doDetalhe = QStringLiteral("UPDATE DESCON_DETALHE T SET %1 %2");
    // A subselect tied to the detail being updated, with the register column still to be filled
    // in. It gives null when the detail has no account in its own database, so a column completed
    // from it may stay null.
    const QString conta = QStringLiteral("(SELECT C.%1 FROM DESCON C WHERE C.PK_DESCON = T.FK_DESCON AND "
                                         "C.DB = T.DB)");
    // Types 03, 04 and 05 are skipped because they carry fixed codes and no register data. NOT IN
    // is unknown for a null type, so a detail without a type would be passed over too; that is why
    // the type has to be filled before these steps run.
    const QString outroTipo =
        QStringLiteral("WHERE T.TIPOCONTA_TCE NOT IN ('03', '04', '05') AND T.%1 IS NULL");
    // The rules come from the run's own object when it carries them, otherwise from a default set,
    // so this function does not ask which year it is working for.
    const TRegrasReparoContas &regras = RegrasReparoContas(g);
    // the account number of a detail without a real bank account, where the year gives it one
    const QString numeroAplicacao =
        regras.NumeroDasAplicacoes
            ? QStringLiteral("COALESCE(NULLIF(TRIM(T.DETALHE_TCE), ''), T.BALCO_TCE)")
            : QString();
    // Builds the update that gives one account type its fixed codes. `numero` is SQL and goes in
    // unquoted, which lets cash pass a quoted literal and the investments an expression over the
    // detail; when it is empty, CONTA_TCE is left as it was.
    auto fixos = [&](const char *tipo, const char *banco, const char *agencia, const QString &numero,
                     const char *dv) {
        QString s = QStringLiteral("T.BANCO_TCE = '%1', T.AGENCIA_TCE = '%2', T.DVCONTA_TCE = '%3'")
                        .arg(QLatin1String(banco), QLatin1String(agencia), QLatin1String(dv));
        if (!numero.isEmpty())
            s += QStringLiteral(", T.CONTA_TCE = ") + numero;
        return doDetalhe.arg(s, QStringLiteral("WHERE T.TIPOCONTA_TCE = '%1'").arg(QLatin1String(tipo)));
    };
    // The prefixes come from the repair's rules, so the stored type can follow other prefixes than
    // the default ones of the short SqlTipoContaTCE.
    TOpcoesTipoContaTCE prefixos;
    prefixos.PrefixoVinculada = regras.PrefixoVinculada;
    prefixos.PrefixoAplicacao = regras.PrefixoAplicacao;
    // The session contexts go around the write-back where the year's rules set them.
    std::optional<TContextoGravacao> contexto;
    // The optional makes it possible to create the context on this condition and still keep it
    // until the function ends. It is declared before the transaction, so it is destroyed after it
    // and surrounds the whole write-back.
    if (g.Perfil().ContextoNasCorrecoes) {
        try {
            contexto.emplace(c);
        } catch (const std::exception &e) {
            // a database without the context procedure is out of date like one without a column
            if (!BaseSemEstrutura(e))
                throw;
            // At this point the repair has not opened its transaction yet, so there is nothing to
            // undo before the user is told.
            return BaseDesatualizada(e, erro);
        }
    }
    // inside the run's transaction a savepoint undoes this part alone
    TTransacaoEscopo transacao(c, TPontoSalvamento::Sim);
    try {
        // This runs apart from the test further down, so short agencies are padded even when no
        // detail lacks an account number. An agency of 12 becomes 0012. The length test matters
        // because LPAD cuts a text that is longer than the asked length; nulls are left alone.
        if (regras.CompletaAgencias) {
            c.ExecSQL(
                QStringLiteral("UPDATE DESCON SET AGENCIA_XML = LPAD(AGENCIA_XML, 4, '0') WHERE "
                               "AGENCIA_XML IS NOT NULL AND CHAR_LENGTH(AGENCIA_XML) < 4"),
                p);
            // The details hold a copy of the agency, so the same padding is applied to the copy.
            // Without it, account and detail could show the same agency as 0012 and 12.
            c.ExecSQL(QStringLiteral("UPDATE DESCON_DETALHE T SET T.AGENCIA_TCE = LPAD(T.AGENCIA_TCE, 4, "
                                     "'0') WHERE T.AGENCIA_TCE IS NOT NULL AND "
                                     "CHAR_LENGTH(T.AGENCIA_TCE) < 4"),
                      p);
        }
        // The query returns one row as soon as a single detail has no account number and none
        // otherwise, and a missing row arrives as a null value. The flag is therefore true when
        // there is at least one such detail, and that one is enough to start all the steps below.
        const bool semConta =
            c.ExecSQLScalar(
                QStringLiteral("SELECT FIRST 1 1 FROM DESCON_DETALHE T WHERE T.CONTA_TCE IS NULL"), p)
                .isNull() == false;
        if (semConta) {
            // Every detail of the database is repaired, whatever columns it was given: each detail of a
            // closed account takes its account's closing date, the fixed codes of cash and of the two lists
            // of accounts without a real bank account overwrite what was typed, and only the columns still
            // empty are completed from the register.
            const QString encerramentoDaConta = conta.arg(QStringLiteral("DATA_ENCERRA"));
            // The steps depend on their order. The type is set first because all the account steps
            // after it choose their rows by TIPOCONTA_TCE; then cash, 04 and 05 get fixed codes,
            // and the rest are completed from the register. A detail under 1111101 becomes type 03
            // with 999, 9999, 999999999999 and 9, while a type 01 detail without a bank receives
            // its account's BANCO. A body or unit that cannot be found is stored as 0.
            const QStringList passos = {
                QStringLiteral("UPDATE DESCON_DETALHE T SET T.DATA_ENCERRA = ") + encerramentoDaConta +
                    QStringLiteral(" WHERE ") + encerramentoDaConta + QStringLiteral(" IS NOT NULL"),
                doDetalhe.arg(QStringLiteral("T.TIPOCONTA_TCE = ") +
                                  SqlTipoContaTCE(QStringLiteral("T.BALCO_TCE"), prefixos).trimmed(),
                              regras.TipoSoDosSemTipo ? QStringLiteral("WHERE T.TIPOCONTA_TCE IS NULL")
                                                      : QString()),
                fixos("03", "999", "9999", QStringLiteral("'999999999999'"), "9"),
                fixos("04", "888", "8888", numeroAplicacao, "8"),
                fixos("05", "777", "7777", numeroAplicacao, "7"),
                doDetalhe.arg(QStringLiteral("T.BANCO_TCE = ") + conta.arg(QStringLiteral("BANCO")),
                              outroTipo.arg(QStringLiteral("BANCO_TCE"))),
                doDetalhe.arg(QStringLiteral("T.AGENCIA_TCE = ") + conta.arg(QStringLiteral("AGENCIA_XML")),
                              outroTipo.arg(QStringLiteral("AGENCIA_TCE"))),
                doDetalhe.arg(QStringLiteral("T.CONTA_TCE = ") + conta.arg(QStringLiteral("CONTA_XML")),
                              outroTipo.arg(QStringLiteral("CONTA_TCE"))),
                doDetalhe.arg(QStringLiteral("T.DVCONTA_TCE = ") + conta.arg(QStringLiteral("DV_CONTA_XML")),
                              outroTipo.arg(QStringLiteral("DVCONTA_TCE"))),
                doDetalhe.arg(QStringLiteral("T.ORGAO_TCE = COALESCE((SELECT E.CODAUDESP FROM DESCON C JOIN "
                                             "TABEMPRESA E ON E.EMPRESA = C.EMPRESA AND E.DB = C.DB WHERE "
                                             "C.PK_DESCON = T.FK_DESCON AND C.DB = T.DB), 0)"),
                              QStringLiteral("WHERE T.ORGAO_TCE IS NULL")),
                // the unit is matched on its code alone, within the account's entity; nothing keys the
                // register on that code, so of two units sharing it the first by register key is taken
                doDetalhe.arg(
                    QStringLiteral("T.UNIDADE_TCE = COALESCE((SELECT FIRST 1 U.CODAUDESP FROM DESCON C JOIN "
                                   "TABUNIDADE U ON U.CODLO = C.CODLOCC AND U.DB = C.DB WHERE "
                                   "C.PK_DESCON = T.FK_DESCON AND C.DB = T.DB ORDER BY U.PK_TABUNIDADE), 0)"),
                    QStringLiteral("WHERE T.UNIDADE_TCE IS NULL")),
            };
            // The statements run one by one in the order of the list, inside the transaction
            // opened above, so a failure in a late step does not leave the earlier ones half
            // applied.
            for (const QString &sql : passos)
                c.ExecSQL(sql, p);
        }
        // Reached also when no detail needed repair, since the padding of the agencies may still
        // have written something.
        transacao.Commit();
        return true;
    } catch (const std::exception &e) {
        // Only a database without the columns or tables of the repair is out of date; any other
        // failure (a lost connection included) is the run's error, told as it is.
        if (!transacao.Desfazivel() || !BaseSemEstrutura(e))
            throw;
        // The undo comes before the warning is shown. A failure of the undo itself is swallowed so
        // that the user still hears the first cause, which is the one that explains the problem.
        try {
            transacao.Rollback();
        } catch (...) {
            // a lost connection has dropped the transaction already
        }
        return BaseDesatualizada(e, erro);
    }
}

// The cast recognises a run object that carries repair rules; any other kind gets the shared
// default. The reference returned points either into `g` or to the static object, so it must not
// be kept longer than `g`.
const TRegrasReparoContas &RegrasReparoContas(const TDmArqsBase &g) {
    // Being static, the default set is built once, on the first call, and can be returned by
    // reference.
    static const TRegrasReparoContas kPadrao;
    const auto *e = dynamic_cast<const TDmArqsEscritores *>(&g);
    return e ? e->ReparoContas : kPadrao;
}

// On false the file has already been logged and closed with `filler`. The caller must then return
// at once, without writing a record or closing the file again. An exception from the repair is not
// caught here.
bool ContasBancariasProntas(TDmArqsBase &g, int filler) {
    QString erro;
    if (AtualizaContasBancariasTCE(g, &erro))
        return true;
    g.GravaLog(QStringLiteral("M.") + g.CodigoArquivoAtual() + QStringLiteral(".TCE"),
               QStringLiteral("Contas Bancárias do TCE não Atualizadas"), QStringLiteral("E"), g.Arq,
               QStringLiteral("Os campos TCE das contas bancárias não puderam ser atualizados; o arquivo foi "
                              "gerado sem registros.\r\nErro: ") +
                   erro,
               QStringLiteral("Base desatualizada! Atualizar o TABDEF!"), g.Seq);
    // The file is closed without records instead of being left open. `filler` has to be the same
    // number the caller would pass at its own normal end, so that the file closes in the same
    // layout.
    g.FechaArquivo(filler);
    return false;
}

// ---------------------------------------------------------------- transfers (TRB, TFR)

namespace {

// This array and the next are read in parallel: position by position the stored column and the
// name it takes in the queries. The first two must stay the body and the unit, because ContaTCE
// gives a default to positions 0 and 1 only.
const char *const kColunasConta[] = {"ORGAO_TCE", "UNIDADE_TCE", "BANCO_TCE",    "AGENCIA_TCE",
                                     "CONTA_TCE", "DVCONTA_TCE", "TIPOCONTA_TCE"};
// These names are also the keys used to match master and detail rows and to build the
// opening-balance keys of CTB, so a changed name or order has to be followed there.
const char *const kNomesConta[] = {"CODORGAO", "CODUNIDADE", "BANCO",    "AGENCIA",
                                   "CONTA",    "DVCONTA",    "TIPOCONTA"};
// Group, code and binding group together make up one source. They are compared as stored, so a
// code of 869 counts here as different from 00 even where the selected columns show both as 00.
const char *const kColunasFonte[] = {"FONGRUPO", "FONCODIGO", "VINGRUPO"};

// `a` and `b` differ (`difere`) or agree in the given columns, a null differing from a value and two
// nulls agreeing; with `nulosNaoComparam` a column null on either side neither differs nor agrees.
template <std::size_t N>
QString Compara(const char *const (&colunas)[N], const QString &a, const QString &b, bool difere,
                bool nulosNaoComparam = false) {
    // For the source columns with `difere`, the result is three IS DISTINCT FROM tests between O
    // and D. These give true or false even with nulls, whereas the plain operators give unknown
    // when a side is null.
    QStringList l;
    for (const char *c : colunas)
        l << (nulosNaoComparam
                  ? QStringLiteral("%1.%3 %4 %2.%3")
                        .arg(a, b, QLatin1String(c), difere ? QStringLiteral("<>") : QStringLiteral("="))
                  : QStringLiteral("%1.%3 IS %4 DISTINCT FROM %2.%3")
                        .arg(a, b, QLatin1String(c), difere ? QString() : QStringLiteral("NOT")));
    // One differing column is enough to differ, hence OR; agreement needs every column, hence AND.
    // With the plain operators a null therefore spoils a whole agreement, but it does not hide a
    // difference found in another column.
    return u'(' + l.join(difere ? QStringLiteral(" OR ") : QStringLiteral(" AND ")) + u')';
}

// The source code columns of a detail alias `d` named with `sufixo` (FRGORIGEM ...): as stored, or
// with 869 read as "00".
QString ColunasFonteTransferencia(const QString &d, const QString &sufixo, bool comoGravada) {
    // The replacement of 869 touches only the selected code column; group and binding group are
    // passed on as they are. Because rows are grouped by the replaced value, details of 1.869 and
    // 1.00 with the same binding group fall into one row.
    return (comoGravada ? QStringLiteral("%1.FONGRUPO AS FRG%2, %1.FONCODIGO AS FRC%2, %1.VINGRUPO AS VG%2")
                        : QStringLiteral("%1.FONGRUPO AS FRG%2, CASE WHEN %1.FONCODIGO = '869' THEN '00' ELSE "
                                         "%1.FONCODIGO END AS FRC%2, %1.VINGRUPO AS VG%2"))
        .arg(d, sufixo);
}

// Columns of a detail alias `d` named with `sufixo` (CODORGAOORIGEM ...) and, with `comFonte`, its
// source.
QString ColunasTransferencia(const QString &d, const QString &sufixo, bool comFonte,
                             const TOpcoesTransferencias &o) {
    // Seven account columns come first and three source columns after them, ten in all.
    // GeraTransferencias groups and sorts by position, so a column added or moved here changes the
    // meaning of its numbers.
    QStringList l;
    for (std::size_t i = 0; i < std::size(kColunasConta); ++i)
        l << QStringLiteral("%1.%2 AS %3%4")
                 .arg(d, QLatin1String(kColunasConta[i]), QLatin1String(kNomesConta[i]), sufixo);
    if (comFonte)
        l << ColunasFonteTransferencia(d, sufixo, o.FonteComoGravada);
    return l.join(QStringLiteral(", "));
}

// The names of those columns: the origin's court account (the check digit included) and source.
QStringList NomesTransferencia(const QString &sufixo) {
    // These names must equal the aliases made by ColunasTransferencia and
    // ContaTransferenciaCalculada, since the destination rows are filtered by them.
    QStringList l;
    for (const char *n : kNomesConta)
        l << QLatin1String(n) + sufixo;
    return l << QStringLiteral("FRG") + sufixo << QStringLiteral("FRC") + sufixo
             << QStringLiteral("VG") + sufixo;
}

// The court account of detail `d` of register account `c` (entity `e`, unit `u`) computed by the builders,
// named with `sufixo`; the unit has no default.
QString ContaTransferenciaCalculada(const QString &c, const QString &d, const QString &e, const QString &u,
                                    const QString &sufixo, const TRegrasContasTCE &r) {
    // Gives the same seven names in the same order as the stored columns, so the rest of the
    // statement does not care which of the two was used. Body and unit become text here, and as
    // text "10" sorts before "2"; the ordering in GeraTransferencias turns them back into numbers
    // for that reason.
    return QStringLiteral("CAST(%1.CODAUDESP AS VARCHAR(6)) AS CODORGAO%3, CAST(%2.CODAUDESP AS VARCHAR(6)) AS "
                          "CODUNIDADE%3, ")
               .arg(e, u, sufixo) +
           SqlBancoTCE(c, d, QStringLiteral("BANCO") + sufixo, QString(), r) + QStringLiteral(", ") +
           SqlAgenciaTCE(c, d, QStringLiteral("AGENCIA") + sufixo, QStringLiteral("'0'"), r) +
           QStringLiteral(", ") + SqlContaTCE(c, d, QStringLiteral("CONTA") + sufixo, QStringLiteral("'0'"), r) +
           QStringLiteral(", ") +
           SqlDvContaTCE(c, d, QStringLiteral("DVCONTA") + sufixo, QStringLiteral("'-1'"), r) +
           QStringLiteral(", ") + SqlTipoContaTCE(d, QStringLiteral("TIPOCONTA") + sufixo, r);
}

// Origin O (account C) and destination D (account CD) have other court codes (bank to type).
QString CodigosCalculadosDiferem(const TRegrasContasTCE &r) {
    // The aliases are fixed and must be the ones used in the joins of GeraTransferencias, as this
    // text is placed in their WHERE clause.
    const QString o = QStringLiteral("O"), c = QStringLiteral("C"), d = QStringLiteral("D"),
                  cd = QStringLiteral("CD"), zero = QStringLiteral("'0'");
    // The defaults are the same as in the selected columns, so two accounts are compared by what
    // would be written: a null agency equals one stored as 0. Body and unit are left out of the
    // comparison; a difference of unit is added by the caller where the options ask for it.
    const std::pair<QString, QString> pares[] = {
        {SqlBancoTCE(c, o, QString(), QString(), r), SqlBancoTCE(cd, d, QString(), QString(), r)},
        {SqlAgenciaTCE(c, o, QString(), zero, r), SqlAgenciaTCE(cd, d, QString(), zero, r)},
        {SqlContaTCE(c, o, QString(), zero, r), SqlContaTCE(cd, d, QString(), zero, r)},
        {SqlDvContaTCE(c, o, QString(), QStringLiteral("'-1'"), r),
         SqlDvContaTCE(cd, d, QString(), QStringLiteral("'-1'"), r)},
        {SqlTipoContaTCE(o, QString(), r), SqlTipoContaTCE(d, QString(), r)}};
    // IS DISTINCT FROM yields true or false and not unknown, which matters because TFR uses this
    // condition with NOT in front; an unknown result would drop the transfer without a trace.
    QStringList l;
    for (const auto &[a, b] : pares)
        l << QStringLiteral("(%1) IS DISTINCT FROM (%2)").arg(a.trimmed(), b.trimmed());
    return u'(' + l.join(QStringLiteral(" OR ")) + u')';
}

// TFR compares with all six columns, so a change in FONINDUSO, VINCODIGO or FONTE_STN alone
// already makes two sources.
const char *const kColunasFonteInteira[] = {"FONINDUSO", "FONGRUPO", "FONCODIGO", "VINGRUPO", "VINCODIGO",
                                            "FONTE_STN"};
// TRB uses this shorter set when it looks for moves inside one register account. Differences in
// VINCODIGO or FONTE_STN do not matter there.
const char *const kColunasFonteUso[] = {"FONINDUSO", "FONGRUPO", "FONCODIGO", "VINGRUPO"};

// Writes one court account in fixed positions: 2 + 2 + 3 + 4 + 12 + 1 + 2 = 26 with the body, or
// 24 without it. The destination of a TRB record is written without the body, and the blanks of
// the record "10" rely on that 24.
QString ContaDe(TDmArqsBase &g, TClientDataSet *q, const QString &sufixo, bool comOrgao = true,
                bool dvSemPadrao = false) {
    // The suffix lets one function read the origin or the destination, and from the master or the
    // detail query, since both use the same column names.
    auto c = [&](const char *nome) { return q->FieldByName(QLatin1String(nome) + sufixo).AsString(); };
    QString dv = c("DVCONTA");
    if (dvSemPadrao)
        // a missing check digit is blank, not the first character of its "-1"
        dv.remove(QStringLiteral("-1"));
    QString s;
    // Only the body depends on the flag. The unit and the fields after it are written in both
    // forms.
    if (comOrgao)
        s += g.FormataCampo("N", c("CODORGAO"), 2, QStringLiteral("CodOrgao") + sufixo);
    return s + Junta({g.FormataCampo("N", c("CODUNIDADE"), 2, QStringLiteral("CodUnidade") + sufixo),
                      g.FormataCampo("N", c("BANCO"), 3, QStringLiteral("banco") + sufixo),
                      g.FormataCampo("N", c("AGENCIA"), 4, QStringLiteral("Agencia") + sufixo),
                      g.FormataCampo("N", c("CONTA"), 12, QStringLiteral("Conta") + sufixo),
                      g.FormataCampo("S", dv, 1),
                      g.FormataCampo("N", c("TIPOCONTA"), 2, QStringLiteral("tipoconta") + sufixo)});
}

QString FonteTransferencia(TDmArqsBase &g, TClientDataSet *q, const QString &sufixo,
                           const TOpcoesTransferencias &o) {
    // Returns the field itself and not its text, because CodigoFonte below receives the values
    // while the other branch joins the texts.
    auto c = [&](const char *n) { return q->FieldByName(QLatin1String(n) + sufixo); };
    // As stored, the three parts are simply joined: 1, 00 and 000 give 100000, which fills the six
    // positions. Otherwise CodigoFonte builds the code from the three values.
    return g.FormataCampo("N",
                          o.FonteComoGravada
                              ? c("FRG").AsString() + c("FRC").AsString() + c("VG").AsString()
                              : CodigoFonte(c("FRG").Value(), c("FRC").Value(), c("VG").Value()),
                          6, QStringLiteral("fonte") + sufixo);
}

// The source checks of a transfer from the master row `q` to the destination row `d`.
// `semPares`: any change of source group or code is logged (M.TRB.0001) and nothing else is checked;
// else with `fonteInteira` M.TRB.0002 also for every pair that differs in group, code or binding group.
void ConfereFontesTransferencia(TDmArqsBase &g, TClientDataSet *q, TClientDataSet *d, bool fonteInteira,
                                bool semPares) {
    // Only the log is written here; the caller writes the transfer's record whatever the outcome.
    // The values come from the query columns, so a code of 869 has already become 00 unless the
    // options keep it as stored.
    auto c = [](TClientDataSet *x, const char *n) { return x->FieldByName(QLatin1String(n)).AsString(); };
    // Group and code are joined as in 1.00, the form in which FontesCompativeis keeps its pairs.
    // The binding group is not part of this first check.
    const QString origem = c(q, "FRGORIGEM") + u'.' + c(q, "FRCORIGEM");
    const QString destino = c(d, "FRGDESTINO") + u'.' + c(d, "FRCDESTINO");
    const QString contaOrigem = c(q, "CONTAORIGEM"), contaDestino = c(d, "CONTADESTINO");
    const QString solucao = QStringLiteral("Entre no Vazadu Zorodi > Menu Conta Corrente > 2 - Transferência > 1 - "
                                           "Entre Conta Corrente e efetue o acerto");
    // A move from 1.00 to 1.01 is an allowed pair and passes, but with `semPares` it is logged. A
    // move from 1.00 to 2.00 is logged either way.
    if (origem != destino && (semPares || !FontesCompativeis(origem, destino)))
        g.GravaLog(QStringLiteral("M.TRB.0001"), QStringLiteral("Transferência Inválida"), QStringLiteral("E"), g.Arq,
                   QStringLiteral("A transferência da Conta Bancária ") + contaOrigem +
                       QStringLiteral(" para a Conta Bancária ") + contaDestino +
                       QStringLiteral(" está em Fonte diferente "),
                   solucao, g.Seq);
    if (semPares)
        return;
    // The whole source includes the binding group, so 1.00.000 and 1.00.100 differ here though
    // they passed the first check. Allowed pairs are not excused either, and one transfer can
    // therefore receive both messages.
    const QString fonteOrigem = c(q, "FRGORIGEM") + c(q, "FRCORIGEM") + c(q, "VGORIGEM");
    const QString fonteDestino = c(d, "FRGDESTINO") + c(d, "FRCDESTINO") + c(d, "VGDESTINO");
    if (fonteInteira && fonteOrigem != fonteDestino)
        g.GravaLog(QStringLiteral("M.TRB.0002"), QStringLiteral("Transferência Inválida"), QStringLiteral("E"), g.Arq,
                   QStringLiteral("Transferência entre contas diferentes e fontes diferentes, não são permitidas. "
                                  "\r\nConta Origem ") +
                       contaOrigem + QStringLiteral(" Fonte ") + fonteOrigem + QStringLiteral("\r\nConta Destino ") +
                       contaDestino + QStringLiteral(" Fonte ") + fonteDestino,
                   solucao, g.Seq);
}

// TFR's check of a move from the master row's source to the destination row's: another group and code
// that FontesCompativeis does not allow.
void ConfereFontesTFR(TDmArqsBase &g, TClientDataSet *q, TClientDataSet *d) {
    // The texts are trimmed before they are compared, so padding blanks do not turn equal codes
    // into different ones or hide an allowed pair.
    auto c = [](TClientDataSet *x, const char *n) { return x->FieldByName(QLatin1String(n)).AsString().trimmed(); };
    const QString origem = c(q, "FRGORIGEM") + u'.' + c(q, "FRCORIGEM");
    const QString destino = c(d, "FRGDESTINO") + u'.' + c(d, "FRCDESTINO");
    // Equal codes must be ruled out first, because FontesCompativeis answers false for a code
    // paired with itself. A change of binding group alone is not reported.
    if (origem != destino && !FontesCompativeis(origem, destino))
        g.GravaLog(QStringLiteral("M.TFR.0001"), QStringLiteral("Detalhamentos inválidos"), QStringLiteral("E"), g.Arq,
                   QStringLiteral("Transferência não permitida do Código Fonte Origem para o Código Fonte Destino "
                                  "informados."),
                   QStringLiteral("Verifique o Código Fonte Origem e Destino para a(s) transferência(s) ") +
                       c(d, "NUMTRANSFS"),
                   g.Seq);
}

// The transfers of TRB (`bancaria`) or TFR by their register accounts alone: between two of them, or
// inside one.
QString RegistroTransferencia(bool bancaria) {
    // The two conditions exclude each other, so a transfer enters one file or the other. If one of
    // the accounts is null both are unknown and the transfer enters neither.
    return bancaria ? QStringLiteral("T.CONTAORIGEM <> T.CONTADESTINO")
                    : QStringLiteral("T.CONTAORIGEM = T.CONTADESTINO");
}

// TRB (`bancaria`: between two court accounts) or TFR (between two sources of one court account).
void GeraTransferencias(TDmArqsBase &g, const QString &mes, bool bancaria,
                        const TOpcoesTransferencias &opcoes) {
    // Two queries share one filter: the first sums per origin and feeds the records "10", the
    // second sums per origin and destination and feeds the records "11" under them. Because the
    // filter is the same, the destinations of an origin add up to its own amount.
    const QString nome = NomeArquivoMensal(g, bancaria ? QStringLiteral("TRB") : QStringLiteral("TFR"), mes);
    // The number differs by 18 between the files, just as their records do: a TRB record carries
    // 24 positions for the destination account where a TFR record carries 6 for the destination
    // source. A change to the record length must be followed here.
    const int filler = bancaria ? 69 : 51;
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        // With computed codes the stored court columns are not what the file writes, so their
        // repair is skipped. Otherwise it must succeed first, and on failure the file is already
        // closed when the function returns.
        const bool calculados = opcoes.CodigosCalculados.has_value();
        if (!calculados && !ContasBancariasProntas(g, filler))
            return;
        // ParametrosMensal fills the map with the query parameters and returns the entities as SQL
        // for the IN. Both queries below receive the same map.
        QVariantMap p;
        const QString ents = ParametrosMensal(g, mes, p);
        // a transfer is of the month by the month of its date alone
        QString filtro =
            QStringLiteral(
                "FROM TRANSFERENCIA T JOIN DESCON_DETALHE O ON O.PK_DESCON_DETALHE = "
                "T.FK_FK_TRANSFERENCIA_CONTADORIG JOIN DESCON_DETALHE D ON D.PK_DESCON_DETALHE = "
                "T.FK_FK_TRANSFERENCIA_CONTADDEST JOIN DESCON C ON C.PK_DESCON = O.FK_DESCON AND "
                "C.DB = O.DB WHERE T.DB = O.DB AND C.EMPRESA IN (%1) AND EXTRACT(MONTH FROM T.DTLAN) = "
                ":MES AND ")
                .arg(ents) +
            (opcoes.PelaContaDoRegistro ? RegistroTransferencia(bancaria)
             : bancaria ? Compara(kColunasConta, QStringLiteral("O"), QStringLiteral("D"), true,
                                  opcoes.NulosNaoComparam)
                        : Compara(kColunasConta, QStringLiteral("O"), QStringLiteral("D"), false,
                                  opcoes.NulosNaoComparam) +
                              QStringLiteral(" AND ") +
                              Compara(kColunasFonte, QStringLiteral("O"), QStringLiteral("D"), true,
                                      opcoes.NulosNaoComparam));
        // These are the ten columns that identify an origin. The master query groups by them, and
        // the detail query repeats them first so that its rows can be matched.
        QString origem = ColunasTransferencia(QStringLiteral("O"), QStringLiteral("ORIGEM"), true, opcoes);
        // the key of an origin's destinations: its ten columns, the check digit too (two origins that
        // differ in it alone are two accounts, each with its own destinations)
        QStringList chaves = NomesTransferencia(QStringLiteral("ORIGEM"));
        // TRB needs the ten columns of the destination. TFR stays inside one account and takes
        // only the three source columns, plus the list of transfer numbers that ConfereFontesTFR
        // puts in its message.
        QString destino =
            bancaria ? ColunasTransferencia(QStringLiteral("D"), QStringLiteral("DESTINO"), true, opcoes)
                     : ColunasFonteTransferencia(QStringLiteral("D"), QStringLiteral("DESTINO"),
                                                 opcoes.FonteComoGravada) +
                           QStringLiteral(", LIST(T.NTRANSF, ', ') AS NUMTRANSFS");
        // The computed form replaces the filter and the origin, and for TRB the destination. It
        // needs more joins than the stored form, because the codes come from the register account,
        // the entity and the unit of each side. The units are joined with LEFT, so an account
        // without one keeps its transfers.
        if (calculados) {
            const TRegrasContasTCE &r = *opcoes.CodigosCalculados;
            const QString difere = CodigosCalculadosDiferem(r);
            // Kept in a variable because it is used twice: written into the filter, and later
            // searched for and replaced when the joins go by codes. Both uses need exactly the
            // same text.
            const QString mesmaConta = QStringLiteral("C.PK_DESCON = CD.PK_DESCON");
            filtro = QStringLiteral(
                         "FROM TRANSFERENCIA T JOIN DESCON_DETALHE O ON O.PK_DESCON_DETALHE = "
                         "T.FK_FK_TRANSFERENCIA_CONTADORIG JOIN DESCON_DETALHE D ON D.PK_DESCON_DETALHE = "
                         "T.FK_FK_TRANSFERENCIA_CONTADDEST JOIN DESCON C ON C.PK_DESCON = O.FK_DESCON AND "
                         "C.DB = O.DB JOIN DESCON CD ON CD.PK_DESCON = D.FK_DESCON AND CD.DB = D.DB "
                         "JOIN TABEMPRESA EO ON EO.EMPRESA = C.EMPRESA LEFT JOIN TABUNIDADE UO ON UO.CODLO = "
                         "C.CODLOCC AND UO.DB = C.DB JOIN TABEMPRESA ED ON ED.EMPRESA = CD.EMPRESA LEFT JOIN "
                         "TABUNIDADE UD ON UD.CODLO = CD.CODLOCC AND UD.DB = CD.DB WHERE T.DB = O.DB AND C.EMPRESA IN (%1) AND EXTRACT(MONTH "
                         "FROM T.DTLAN) = :MES AND ")
                         .arg(ents) +
                     (bancaria
                          // between court accounts, or inside one register account between details of one
                          // source under other chart codes
                          ? QStringLiteral("(%1 %4OR (%2 AND %3 AND O.BALCO_TCE IS DISTINCT FROM D.BALCO_TCE))")
                                .arg(difere, mesmaConta,
                                     Compara(kColunasFonteUso, QStringLiteral("O"), QStringLiteral("D"), false),
                                     opcoes.OuUnidadesDiferentes ? QStringLiteral("OR C.CODLOCC <> CD.CODLOCC ")
                                                                 : QString())
                          // inside one court account: between sources, or between details of one source
                          // and chart code
                          : QStringLiteral("NOT %1 AND (%2 OR (%3 AND O.BALCO_TCE IS NOT DISTINCT FROM "
                                           "D.BALCO_TCE))")
                                .arg(difere,
                                     Compara(kColunasFonteInteira, QStringLiteral("O"), QStringLiteral("D"), true),
                                     Compara(kColunasFonteInteira, QStringLiteral("O"), QStringLiteral("D"),
                                             false)));
            // With a null executing unit on either side the comparison is unknown and the transfer
            // is left out.
            if (!bancaria && opcoes.MesmaUnidadeExecutora)
                filtro += QStringLiteral(" AND CD.CODLOCC = C.CODLOCC");
            // Cuts the text right after ":MES AND ", whose length is 9, and puts the plain account
            // test there. All that followed is dropped, including the unit test added just above.
            // The cut depends on that exact text ending the common part of the filter.
            if (opcoes.PelaContaDoRegistro)
                filtro = filtro.left(filtro.lastIndexOf(QStringLiteral(":MES AND ")) + 9) + RegistroTransferencia(bancaria);
            // The joins are changed by searching for their text, so each searched piece must match
            // the statement above letter by letter; a piece that is not found is left as it was
            // without an error. The destination also gets a test on DB, as account codes alone do
            // not name a single database.
            if (opcoes.PelosCodigos)
                filtro.replace(QStringLiteral("O.PK_DESCON_DETALHE = T.FK_FK_TRANSFERENCIA_CONTADORIG"),
                               QStringLiteral("O.CONTA = T.CONTAORIGEM AND O.CONTAD = T.CONTADORIGEM"))
                    .replace(QStringLiteral("D.PK_DESCON_DETALHE = T.FK_FK_TRANSFERENCIA_CONTADDEST"),
                             QStringLiteral("D.CONTA = T.CONTADESTINO AND D.CONTAD = T.CONTADDESTINO AND D.DB = T.DB"))
                    .replace(QStringLiteral("C.PK_DESCON = O.FK_DESCON"), QStringLiteral("C.CONTA = O.CONTA"))
                    .replace(QStringLiteral("CD.PK_DESCON = D.FK_DESCON"), QStringLiteral("CD.CONTA = D.CONTA"))
                    .replace(mesmaConta, QStringLiteral("T.CONTAORIGEM = T.CONTADESTINO"));
            // Again seven account columns and three source columns under the ORIGEM names, so the
            // grouping positions and the matching keys built earlier stay valid.
            origem = ContaTransferenciaCalculada(QStringLiteral("C"), QStringLiteral("O"), QStringLiteral("EO"),
                                                 QStringLiteral("UO"), QStringLiteral("ORIGEM"), r) +
                     QStringLiteral(", ") + ColunasFonteTransferencia(QStringLiteral("O"), QStringLiteral("ORIGEM"),
                                                                      opcoes.FonteComoGravada);
            // For TFR the destination built above still serves, because its source columns and the
            // transfer list come from T and D, which both forms of the filter join.
            if (bancaria) {
                destino = ContaTransferenciaCalculada(QStringLiteral("CD"), QStringLiteral("D"),
                                                      QStringLiteral("ED"), QStringLiteral("UD"),
                                                      QStringLiteral("DESTINO"), r) +
                          QStringLiteral(", ") +
                          ColunasFonteTransferencia(QStringLiteral("D"), QStringLiteral("DESTINO"),
                                                    opcoes.FonteComoGravada);
            }
        }
        // Counts only the destination columns that are grouped. The TFR list of transfer numbers
        // is an aggregate, so it stands after these three and is not one of them.
        const int colunasDestino = bancaria ? 10 : 3;
        // Gives the positions for GROUP BY and ORDER BY; 3 becomes "1, 2, 3".
        auto grupo = [](int n) {
            QStringList l;
            for (int i = 1; i <= n; ++i)
                l << QString::number(i);
            return l.join(QStringLiteral(", "));
        };
        // `sql` ordered by its first `colunas` columns; the body's and the unit's court codes computed from
        // the registers are numbers, as the statement groups them: unit 2 comes before unit 10
        auto ordenada = [&](const QString &sql, int colunas) {
            // Codes stored in the detail are sorted directly by position, in the order the
            // database gives them.
            if (!calculados)
                return sql + QStringLiteral(" ORDER BY ") + grupo(colunas);
            QStringList ordem;
            // Positions 1 and 2 are the origin's body and unit; in TRB, 11 and 12 are the
            // destination's, after the ten origin columns. Odd means body and even means unit, so
            // position 12 becomes CAST(Z.CODUNIDADEDESTINO AS INTEGER). The other positions keep
            // their number.
            for (int i = 1; i <= colunas; ++i) {
                const bool destinoBancario = bancaria && (i == 11 || i == 12);
                ordem << (i <= 2 || destinoBancario
                              ? QStringLiteral("CAST(Z.%1%2 AS INTEGER)")
                                    .arg(i % 2 == 1 ? QStringLiteral("CODORGAO") : QStringLiteral("CODUNIDADE"),
                                         i <= 2 ? QStringLiteral("ORIGEM") : QStringLiteral("DESTINO"))
                              : QString::number(i));
            }
            // The grouped statement is wrapped so that the casts can name its result columns;
            // SELECT * keeps the positions the same, which lets numbers and casts stand side by
            // side.
            return QStringLiteral("SELECT * FROM (%1) Z ORDER BY ").arg(sql) + ordem.join(QStringLiteral(", "));
        };
        // The master query groups by all ten columns but TRB sorts by the first seven only, so the
        // order of the sources within one TRB account is not fixed by the statement. TFR sorts by
        // all ten.
        AbreConsultaParams(g,
                           ordenada(QStringLiteral("SELECT ") + origem +
                                        QStringLiteral(", SUM(T.VALOR) AS VLRTRANSF ") + filtro +
                                        QStringLiteral(" GROUP BY ") + grupo(10),
                                    bancaria ? 7 : 10),
                           p);
        TFDQuery *dest = g.CdsSql2;
        const TLimpaFiltro l2(dest);
        // The detail rows carry the origin's ten columns first, then the destination's. Sorting by
        // the register accounts, or for TFR, extends the order to the destination; otherwise it
        // stops at the origin.
        AbreDetalhe(dest,
                    ordenada(QStringLiteral("SELECT ") + origem + QStringLiteral(", ") + destino +
                                 QStringLiteral(", SUM(T.VALOR) AS VLRTRANSF ") + filtro +
                                 QStringLiteral(" GROUP BY ") + grupo(10 + colunasDestino),
                             // by the register accounts: the destinations of one origin in order too
                             bancaria && !opcoes.PelaContaDoRegistro ? 10 : 10 + colunasDestino),
                    p);
        TFDQuery *q = g.CdsSql;
        const QString o = QStringLiteral("ORIGEM");
        // Only the computed codes use '-1' as a default digit, so only then is it removed, and not
        // at all when the options ask for the digit as read.
        const bool semDigitoPadrao = calculados && !opcoes.DigitoComoLido;
        for (q->First(); !q->Eof(); q->Next()) {
            // The source is kept in a member of `g`, where it stays until the next origin, and
            // must be set before the record below uses it.
            g.codFontRecursos = FonteTransferencia(g, q, o, opcoes);
            // The blanks stand where the record "11" has its destination: 24 positions for an
            // account without body in TRB, 6 for a source in TFR. Both record types thus keep the
            // same length.
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa(ContaDe(g, q, o, true, semDigitoPadrao))
                .Anexa(g.codFontRecursos)
                .Anexa(CampoValor(g, q, "VLRTRANSF"))
                .Anexa("S", QString(), bancaria ? 24 : 6)
                .Anexa(CampoSequencia(g))
                .Grava();
            // The detail query holds the destinations of all origins, and the filter narrows it to
            // those whose ten key columns equal the current row's. With no match the loop body
            // does not run and the record "10" stands alone.
            for (FiltraDetalhe(dest, q, chaves); !dest->Eof(); dest->Next()) {
                // The check runs when either option is set. It comes before the record is built,
                // so the log receives g.Seq as it stands before this record asks for its sequence
                // field.
                if (bancaria && (opcoes.ConfereFontes || opcoes.FontesSemPares))
                    ConfereFontesTransferencia(g, q, dest, opcoes.ConfereFonteInteira, opcoes.FontesSemPares);
                if (!bancaria && opcoes.ConfereFontesTFR)
                    ConfereFontesTFR(g, q, dest);
                // The origin is written again in each destination record, read from the detail
                // row; the filter guarantees that it equals the master's.
                const QString inicio =
                    Junta({g.FormataCampo("N", "11", 2), ContaDe(g, dest, o, true, semDigitoPadrao),
                           FonteTransferencia(g, dest, o, opcoes)});
                // A TRB record ends with the destination account and does not carry its source,
                // while a TFR record ends with the destination source, as the account is the same
                // on both sides.
                if (bancaria)
                    TRegistroFixo(g)
                        .Anexa(inicio)
                        .Anexa(ContaDe(g, dest, QStringLiteral("DESTINO"), false, semDigitoPadrao))
                        .Anexa(CampoValor(g, dest, "VLRTRANSF"))
                        .Anexa(CampoSequencia(g))
                        .Grava();
                else
                    TRegistroFixo(g)
                        .Anexa(inicio)
                        .Anexa(FonteTransferencia(g, dest, QStringLiteral("DESTINO"), opcoes))
                        .Anexa(CampoValor(g, dest, "VLRTRANSF"))
                        .Anexa(CampoSequencia(g))
                        .Grava();
            }
        }
        g.FechaArquivo(filler);
    });
}

} // namespace

// Tells whether a change between two different sources is allowed. A code paired with itself, such
// as 1.00 with 1.00, gives false, so callers compare the two codes before asking.
bool FontesCompativeis(const QString &origem, const QString &destino) {
    // Each pair is entered in both directions because the search goes by the origin alone; a new
    // pair needs two entries. From 1.18 only 1.19 is allowed, and an origin that is not listed
    // gives an empty list and so false.
    static const QHash<QString, QStringList> kPares = {
        {QStringLiteral("1.00"), {QStringLiteral("1.01"), QStringLiteral("1.02")}},
        {QStringLiteral("1.01"), {QStringLiteral("1.00"), QStringLiteral("1.02")}},
        {QStringLiteral("1.02"), {QStringLiteral("1.00"), QStringLiteral("1.01")}},
        {QStringLiteral("1.18"), {QStringLiteral("1.19")}},
        {QStringLiteral("1.19"), {QStringLiteral("1.18")}}};
    return kPares.value(origem).contains(destino);
}

// With default options. TRB and TFR go through the same function and differ in its flag, so a
// change there must be checked against both files.
void GeraMensalTRB(TDmArqsBase &g, const QString &mes) {
    GeraTransferencias(g, mes, true, TOpcoesTransferencias());
}

void GeraMensalTFR(TDmArqsBase &g, const QString &mes) {
    GeraTransferencias(g, mes, false, TOpcoesTransferencias());
}

void GeraMensalTRB(TDmArqsBase &g, const QString &mes, const TOpcoesTransferencias &o) {
    GeraTransferencias(g, mes, true, o);
}

void GeraMensalTFR(TDmArqsBase &g, const QString &mes, const TOpcoesTransferencias &o) {
    GeraTransferencias(g, mes, false, o);
}

// ---------------------------------------------------------------- account balances (CTB)

namespace {

// The court account of the detail alias `d` (body and unit null as 0), as named columns.
QString ContaTCE(const QString &d, bool apara) {
    // The columns are named as in ContaCalculada, so the CTB statements can take the stored or the
    // computed account without other changes.
    QStringList l;
    for (std::size_t i = 0; i < std::size(kColunasConta); ++i) {
        QString v = QStringLiteral("%1.%2").arg(d, QLatin1String(kColunasConta[i]));
        // Position 0 is the body and position 1 the unit. Their default of '0' puts details
        // without a body or unit in one group with those stored as 0; the other columns keep their
        // nulls.
        if (i < 2)
            v = QStringLiteral("COALESCE(%1, '0')").arg(v);
        if (apara)
            v = QStringLiteral("TRIM(%1)").arg(v);
        l << v + QStringLiteral(" AS ") + QLatin1String(kNomesConta[i]);
    }
    return l.join(QStringLiteral(", "));
}

// A number of the database as text, 0 when null.
QString CodigoOuZero(const QString &coluna) {
    // The number becomes text so that it has the same kind of value as the stored codes: null
    // gives '0' and 12 gives '12'. Text does not sort by value, so GeraMensalCTB casts it back
    // when ordering.
    return QStringLiteral("CAST(COALESCE(%1, 0) AS VARCHAR(6))").arg(coluna);
}

// The court account of detail D of register account C (entity EC, unit UC) computed by the builders.
QString ContaCalculada(const TRegrasContasTCE &r) {
    // Body and unit have a default here, unlike in the transfer version, and the names carry no
    // suffix. The aliases C, D, EC and UC must be present in the statement that receives this
    // text.
    const QString c = QStringLiteral("C"), d = QStringLiteral("D");
    return CodigoOuZero(QStringLiteral("EC.CODAUDESP")) + QStringLiteral(" AS CODORGAO, ") +
           CodigoOuZero(QStringLiteral("UC.CODAUDESP")) + QStringLiteral(" AS CODUNIDADE, ") +
           SqlBancoTCE(c, d, QStringLiteral("BANCO"), QString(), r) + QStringLiteral(", ") +
           SqlAgenciaTCE(c, d, QStringLiteral("AGENCIA"), QStringLiteral("'0'"), r) + QStringLiteral(", ") +
           SqlContaTCE(c, d, QStringLiteral("CONTA"), QStringLiteral("'0'"), r) + QStringLiteral(", ") +
           SqlDvContaTCE(c, d, QStringLiteral("DVCONTA"), QStringLiteral("'-1'"), r) + QStringLiteral(", ") +
           SqlTipoContaTCE(d, QStringLiteral("TIPOCONTA"), r);
}

QString ContaCtb(const TOpcoesCTB &o) {
    // One place chooses between computed and stored codes, so that the movements and the opening
    // balances of January identify an account in the same way and their keys can meet.
    return o.CodigosCalculados ? ContaCalculada(*o.CodigosCalculados) : ContaTCE(QStringLiteral("D"), false);
}

// The unit of the register account C: by its executing unit's code when the codes are computed.
QString JuncaoUnidadeCtb(const TOpcoesCTB &o, bool esquerda) {
    // The plain join drops accounts without a unit and the LEFT join keeps them; the movements ask
    // for the first and the balances per unit for the second. The text ends in a blank so the next
    // join can follow it directly.
    return (esquerda ? QStringLiteral("LEFT JOIN ") : QStringLiteral("JOIN ")) +
           (o.CodigosCalculados ? QStringLiteral("TABUNIDADE UC ON UC.CODLO = C.CODLOCC ")
                                : QStringLiteral("TABUNIDADE UC ON UC.PK_TABUNIDADE = C.FK_TABUNIDADE "));
}

// The source of the detail D: as stored, or with the code 869 read as "00".
QString FonteCtb(bool comoGravada) {
    // The replaced code keeps the name FONCODIGO, so outer queries and matching keys read it in
    // the same way in both forms.
    return comoGravada ? QStringLiteral("D.FONGRUPO, D.FONCODIGO, D.VINGRUPO")
                       : QStringLiteral("D.FONGRUPO, CASE WHEN D.FONCODIGO = '869' THEN '00' ELSE D.FONCODIGO "
                                        "END AS FONCODIGO, D.VINGRUPO");
}

// A movement that counts: neither a discount nor a revenue deduction (the discount's document read in
// capitals with `maiusculas`, the deduction's name with `nomeEmMaiusculas`).
QString SqlContada(bool maiusculas = false, bool nomeEmMaiusculas = true) {
    // The defaults make a null document or name count as ordinary text; without them the test
    // would be unknown and the movement would drop out of the sums. A movement named "Receita
    // Desc. X" is left out when names are read in capitals, and counted when they are not.
    return QStringLiteral("(POSITION('DESCON' IN %1) = 0 AND POSITION('RECEITA DESC' IN %2) = 0)")
        .arg(maiusculas ? QStringLiteral("UPPER(COALESCE(M.CHEQN, '-1'))")
                        : QStringLiteral("COALESCE(M.CHEQN, '-1')"),
             nomeEmMaiusculas ? QStringLiteral("UPPER(COALESCE(M.NOME, 'A'))")
                              : QStringLiteral("COALESCE(M.NOME, 'A')"));
}
// The form used by the balances per body and unit: the document is compared as typed and the name
// in capitals. The options on capitals affect only the movements per account.
const QString kContada = SqlContada();

// The movement M belongs to a transfer between two details of one court account and source; with
// `abertas`, only when both details are open at the month's last day.
QString SqlInterna(bool abertas) {
    // The condition refers to M, so it can only stand in a query that has the movements under that
    // alias with FK_TRANSFERENCIA among their columns. A movement without a transfer finds no row
    // and is not internal. Accounts are compared by their stored court columns.
    QString s =
        QStringLiteral("EXISTS (SELECT 1 FROM TRANSFERENCIA TI JOIN DESCON_DETALHE TO1 ON "
                       "TO1.PK_DESCON_DETALHE = TI.FK_FK_TRANSFERENCIA_CONTADORIG JOIN DESCON_DETALHE TD1 "
                       "ON TD1.PK_DESCON_DETALHE = TI.FK_FK_TRANSFERENCIA_CONTADDEST WHERE "
                       "TI.PK_TRANSFERENCIA = M.FK_TRANSFERENCIA AND ") +
        Compara(kColunasConta, QStringLiteral("TO1"), QStringLiteral("TD1"), false) +
        QStringLiteral(" AND ") + Compara(kColunasFonte, QStringLiteral("TO1"), QStringLiteral("TD1"), false);
    // A detail closed exactly on :FIM still counts as open. If either detail was closed earlier,
    // the transfer is no longer treated as internal and its movement counts.
    if (abertas)
        s += QStringLiteral(
            " AND (TO1.DATA_ENCERRA IS NULL OR TO1.DATA_ENCERRA >= :FIM) AND (TD1.DATA_ENCERRA IS "
            "NULL OR TD1.DATA_ENCERRA >= :FIM)");
    return s + u')';
}

// A detail of a binding group from 500 on that never moved up to the month is left out.
const QString kSemGrupoParado =
    QStringLiteral("AND NOT (%1 >= 500 "
                   "AND NOT EXISTS (SELECT 1 FROM ORDCAI Z WHERE Z.FK_DESCON_DETALHE = D.PK_DESCON_DETALHE AND "
                   "EXTRACT(MONTH FROM Z.DTLAN) <= :MES AND "
                   "CAST(COALESCE(Z.DEBIT, 0) + COALESCE(Z.CREDI, 0) AS NUMERIC(14, 2)) <> 0)) ")
        .arg(SqlGrupoVinculoNumero(QStringLiteral("D.VINGRUPO")));

// A query of details D (account C, movements M and Z) joined by the codes where the year asks for it.
QString JuncoesCtb(const TOpcoesCTB &opcoes, QString sql) {
    // Without the option the statement goes through untouched and its joins stay on the keys.
    if (!opcoes.PelosCodigos)
        return sql;
    // The replacements depend on the exact wording of the statements built below, and a text that
    // is not found is passed over silently. The second one adds the account codes to the movement
    // subquery of the balances; the subquery of the movements per account already selects them and
    // does not match the searched text.
    return sql.replace(QStringLiteral("C.PK_DESCON = D.FK_DESCON"), QStringLiteral("C.CONTA = D.CONTA"))
        .replace(QStringLiteral("SELECT O.DB, O.FK_DESCON_DETALHE, O.DTLAN"),
                 QStringLiteral("SELECT O.DB, O.FK_DESCON_DETALHE, O.CONTA, O.CONTAD, O.DTLAN"))
        // the codes repeat from one database to the next: a detail's movements are those of its own
        .replace(QStringLiteral("M.FK_DESCON_DETALHE = D.PK_DESCON_DETALHE"),
                 QStringLiteral("M.CONTA = D.CONTA AND M.CONTAD = D.CONTAD AND M.DB = D.DB"))
        .replace(QStringLiteral("Z.FK_DESCON_DETALHE = D.PK_DESCON_DETALHE"),
                 QStringLiteral("Z.CONTA = D.CONTA AND Z.CONTAD = D.CONTAD AND Z.DB = D.DB"));
}

// Per open detail of the run's entities with a movement up to the month: its court account (and
// source), opening balance, entries, exits and closing balance. A movement is before the month, of it or
// up to it by the month of its date alone (the database holds one exercise), as in the balances below;
// the month's entries and exits are further those dated after the exercise's first day.
QString SqlMovimentoCtb(const QString &ents, bool porFonte, bool janeiro, const TOpcoesCTB &opcoes) {
    // The test for open details is applied only in the query per source, so account totals and
    // source totals can treat the same transfer differently.
    const QString interna = SqlInterna(porFonte && opcoes.InternaSoEntreAbertos);
    // How the document is read can be set apart for accounts and for sources, while the option for
    // the deduction's name is shared by both.
    const QString contada =
        SqlContada(porFonte ? opcoes.DescontoEmMaiusculasNasFontes : opcoes.DescontoEmMaiusculasNasContas,
                   opcoes.DeducaoEmMaiusculasNasContas);
    // Internal transfers are left out only on request. Otherwise they add the same amount to the
    // entries and the exits of the account and leave its closing balance as it was.
    const QString conta = opcoes.ExcluiTransferenciasInternas
                              ? u'(' + contada + QStringLiteral(" AND NOT ") + interna + u')'
                              : contada;
    // In January the opening balance comes from the detail. The join repeats the detail once per
    // movement, so MAX takes its value once: with 500 and three movements it gives 500, where SUM
    // would give 1500. In other months it is the sum of the movements of earlier months.
    const QString inicial =
        janeiro ? QStringLiteral("MAX(COALESCE(D.SALDOINICIAL, 0))")
                : QStringLiteral("SUM(CASE WHEN EXTRACT(MONTH FROM M.DTLAN) < :MES AND %1 THEN M.CREDI - "
                                 "M.DEBIT ELSE 0 END)")
                      .arg(conta);
    // A movement dated on the exercise's first day is not an entry or exit of January, but it does
    // count in the closing balance, which has no such test.
    const QString doMes =
        QStringLiteral("EXTRACT(MONTH FROM M.DTLAN) = :MES AND M.DTLAN > :INIEX AND ") + conta;
    // By default a detail closed before the month's last day is left out. With
    // EncerramentoPelaConta the register account decides instead, and there an account closed on
    // the last day itself is already out; the query per source then has no closing test at all.
    QString encerramento = QStringLiteral("AND (D.DATA_ENCERRA IS NULL OR D.DATA_ENCERRA >= :FIM) ");
    if (opcoes.EncerramentoPelaConta)
        encerramento = porFonte ? QString()
                                : QStringLiteral("AND (C.DATA_ENCERRA IS NULL OR C.DATA_ENCERRA > :FIM) ");
    // A negative amount changes sides: a credit of -50 is an exit of 50, and a debit of -20 an
    // entry of 20. The closing balance needs no such care, as credit minus debit already gives the
    // sign. The subquery M is limited to movements up to the month, and with LEFT in front of its
    // join the details without one remain.
    QString sql = QStringLiteral("SELECT ") + ContaCtb(opcoes) +
                  (porFonte ? QStringLiteral(", ") + FonteCtb(opcoes.FonteComoGravada) : QString()) +
                  QStringLiteral(", D.PK_DESCON_DETALHE, ") + inicial +
                  QStringLiteral(
                      " AS SALDOINICIAL, SUM(CASE WHEN %1 AND M.CREDI > 0 THEN M.CREDI ELSE 0 END) + "
                      "SUM(CASE WHEN %1 AND "
                      "M.DEBIT < 0 THEN -M.DEBIT ELSE 0 END) AS VLRENTRADA, SUM(CASE WHEN %1 AND M.DEBIT > "
                      "0 THEN M.DEBIT "
                      "ELSE 0 END) + SUM(CASE WHEN %1 AND M.CREDI < 0 THEN -M.CREDI ELSE 0 END) AS "
                      "VLRSAIDA, SUM(CASE WHEN "
                      "%2 THEN M.CREDI - M.DEBIT ELSE 0 END) AS VLRSALDOFINAL "
                      "FROM DESCON_DETALHE D JOIN DESCON C ON C.PK_DESCON = D.FK_DESCON AND C.DB = D.DB "
                      "JOIN TABEMPRESA EC ON EC.EMPRESA = C.EMPRESA %4"
                      "%5JOIN (SELECT O.DB, O.FK_DESCON_DETALHE, O.FK_TRANSFERENCIA, O.DTLAN, O.CHEQN, O.NOME, "
                      "O.CONTA, O.CONTAD, "
                      "COALESCE(O.CREDI, 0) AS CREDI, COALESCE(O.DEBIT, 0) AS DEBIT FROM ORDCAI O WHERE "
                      "EXTRACT(MONTH FROM O.DTLAN) <= :MES) M ON "
                      "M.FK_DESCON_DETALHE = D.PK_DESCON_DETALHE "
                      "WHERE C.EMPRESA IN (%3) ")
                      .arg(doMes, conta, ents, JuncaoUnidadeCtb(opcoes, false),
                           opcoes.ContasSemMovimento ? QStringLiteral("LEFT ") : QString()) +
                  encerramento;
    // Needed only where details without movements were kept; otherwise the join has already
    // dropped them.
    if (porFonte && opcoes.ContasSemMovimento)
        sql += kSemGrupoParado;
    // Leaves out register accounts dated after the month's last day.
    if (opcoes.SoContasAbertasAteOMes)
        sql += QStringLiteral("AND C.DTLAN <= :FIM ");
    if (porFonte && opcoes.IgnoraMovimentoVazioDoSaldo)
        // an empty movement beside the balance carried over adds nothing of its own
        sql +=
            QStringLiteral("AND NOT (M.CREDI = 0 AND M.DEBIT = 0 AND EXISTS (SELECT 1 FROM ORDCAI SB WHERE "
                           "SB.NOME = 'Saldo de Balanco' AND SB.CONTA = M.CONTA AND SB.CONTAD = M.CONTAD AND "
                           "SB.DB = D.DB AND EXTRACT(MONTH FROM SB.DTLAN) <= :MES)) ");
    // Positions 1 to 7 are the account and the next the detail's key; with the source, 8 to 10 are
    // its columns and 11 the key. Grouping by the key keeps one row per detail, which the MAX of
    // the opening balance needs, and the caller adds the details up afterwards.
    return JuncoesCtb(opcoes, sql + QStringLiteral("GROUP BY ") +
                                  (porFonte ? QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11")
                                            : QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8")));
}

// Balances of cash ("03"), bank ("01") and investments ("02", "04", "05") per body and unit (and
// source) of the run's entities: carried from the previous exercise and at the month's end.
QString SqlSaldosCtb(const QString &ents, bool porFonte, const TOpcoesCTB &opcoes) {
    const bool calculados = opcoes.CodigosCalculados.has_value();
    // Turns a list of account types into a condition. With computed codes the stored type is not
    // used, and the text of the list merely tells which of the three classes is wanted, so callers
    // must write it exactly as compared here.
    auto classe = [&](const QString &tipos) {
        if (!calculados)
            return QStringLiteral("D.TIPOCONTA_TCE IN (%1)").arg(tipos);
        // by the chart code: cash, investments, and bank for the rest
        const QString caixa = QStringLiteral("D.BALCO_TCE STARTING WITH '1111101'");
        const QString aplicacao =
            QStringLiteral("(D.BALCO_TCE STARTING WITH '114' OR D.BALCO_TCE STARTING WITH '1111150')");
        if (tipos == u"'03'")
            return caixa;
        // COALESCE turns an unknown result into false, so a detail without a chart code counts as
        // bank. Without it such a detail would appear in none of the three classes.
        if (tipos == u"'01'")
            return QStringLiteral("NOT COALESCE(%1 OR %2, FALSE)").arg(caixa, aplicacao);
        return aplicacao;
    };
    // `anterior` takes only movements dated on the exercise's first day, which hold the balance
    // brought forward, and counts all of them. The other form takes every movement up to the
    // month's end that passes kContada. A detail without movements has a null date and adds 0.
    auto soma = [&](const QString &tipos, bool anterior) {
        return QStringLiteral(
                   "COALESCE(SUM(CASE WHEN %1 AND M.DTLAN IS NOT NULL AND %2 THEN "
                   "M.CREDI - M.DEBIT ELSE 0 END), 0)")
            .arg(classe(tipos), anterior ? QStringLiteral("M.DTLAN = :INIEX") : kContada);
    };
    // This form asks two questions apart: K lists the bodies and units found in the run's details,
    // and the outer query sums every detail that carries those same codes. It relies on the stored
    // court columns, so it is not used with computed codes.
    if (opcoes.SaldosDeQualquerEntidade && !calculados) {
        // the bodies and units (and sources) of the run's details, each summed over every detail of
        // the same body and unit (and source), whatever its entity or register account
        QString chaves = QStringLiteral(
            "SELECT DISTINCT COALESCE(D.UNIDADE_TCE, '0') AS CODUNIDADE, COALESCE(D.ORGAO_TCE, '0') AS CODORGAO");
        // The source is taken as stored, since K is later compared with the stored columns of the
        // details.
        if (porFonte)
            chaves += QStringLiteral(", D.FONGRUPO, D.FONCODIGO, D.VINGRUPO");
        chaves += QStringLiteral(" FROM DESCON_DETALHE D JOIN DESCON C ON C.PK_DESCON = D.FK_DESCON AND C.DB = "
                                 "D.DB WHERE C.EMPRESA IN (%1) ")
                      .arg(ents);
        if (opcoes.SoContasAbertasAteOMes)
            chaves += QStringLiteral("AND C.DTLAN <= :FIM ");
        if (porFonte)
            chaves += kSemGrupoParado;
        // The same defaults of '0' as in K are used on this side; without them a detail with a
        // null body or unit would not find its own row.
        QString mesmas = QStringLiteral("COALESCE(D.ORGAO_TCE, '0') = K.CODORGAO AND COALESCE(D.UNIDADE_TCE, "
                                        "'0') = K.CODUNIDADE");
        // IS NOT DISTINCT FROM lets a null part of a source meet another null, which an equals
        // sign would not.
        if (porFonte)
            for (const char *c : kColunasFonte)
                mesmas += QStringLiteral(" AND D.%1 IS NOT DISTINCT FROM K.%1").arg(QLatin1String(c));
        // 869 is replaced only in the selected column while the grouping uses the stored code, so
        // 869 and 00 can come out as two rows that look alike. The query for the records "91" in
        // GeraMensalCTB sums by source once more and joins them.
        const QString fonte =
            !porFonte ? QString()
            : opcoes.FonteComoGravada
                ? QStringLiteral(", K.FONGRUPO, K.FONCODIGO, K.VINGRUPO")
                : QStringLiteral(", K.FONGRUPO, CASE WHEN K.FONCODIGO = '869' THEN '00' ELSE K.FONCODIGO END "
                                 "AS FONCODIGO, K.VINGRUPO");
        return QStringLiteral("SELECT K.CODUNIDADE, K.CODORGAO") + fonte + QStringLiteral(", ") +
               soma("'03'", true) + QStringLiteral(" AS SALDOEXERCANTCAIXA, ") + soma("'01'", true) +
               QStringLiteral(" AS SALDOEXERCANTBANCO, ") + soma("'02', '04', '05'", true) +
               QStringLiteral(" AS SALDOEXERCANTAPLICACAO, ") + soma("'03'", false) +
               QStringLiteral(" AS SALDOMESSEGCAIXA, ") + soma("'01'", false) +
               QStringLiteral(" AS SALDOMESSEGBANCO, ") + soma("'02', '04', '05'", false) +
               QStringLiteral(" AS SALDOMESSEGAPLICACAO FROM (") + chaves +
               QStringLiteral(
                   ") K LEFT JOIN DESCON_DETALHE D ON %1 LEFT JOIN (SELECT O.DB, O.FK_DESCON_DETALHE, O.DTLAN, "
                   "O.CHEQN, O.NOME, COALESCE(O.CREDI, 0) AS CREDI, COALESCE(O.DEBIT, 0) AS DEBIT FROM ORDCAI O "
                   "WHERE EXTRACT(MONTH FROM O.DTLAN) <= :MES) M ON "
                   "M.FK_DESCON_DETALHE = D.PK_DESCON_DETALHE ")
                   .arg(mesmas) +
               (porFonte ? QStringLiteral("GROUP BY K.CODUNIDADE, K.CODORGAO, K.FONGRUPO, K.FONCODIGO, "
                                          "K.VINGRUPO ORDER BY 2, 1, 3, 4, 5")
                         : QStringLiteral("GROUP BY K.CODUNIDADE, K.CODORGAO ORDER BY 2, 1"));
    }
    // The unit is column 1 and the body column 2, which is why the grouping and order below say 2,
    // 1. The movements are joined with LEFT, so a unit whose accounts had none still gets a row
    // with zeros.
    QString sql =
        (calculados ? QStringLiteral("SELECT ") + CodigoOuZero(QStringLiteral("UC.CODAUDESP")) +
                          QStringLiteral(" AS CODUNIDADE, ") + CodigoOuZero(QStringLiteral("EC.CODAUDESP")) +
                          QStringLiteral(" AS CODORGAO")
                    : QStringLiteral(
                          "SELECT COALESCE(D.UNIDADE_TCE, '0') AS CODUNIDADE, COALESCE(D.ORGAO_TCE, '0') AS CODORGAO")) +
        (porFonte ? QStringLiteral(", ") + FonteCtb(opcoes.FonteComoGravada) : QString()) +
        QStringLiteral(", ") + soma("'03'", true) + QStringLiteral(" AS SALDOEXERCANTCAIXA, ") + soma("'01'", true) +
        QStringLiteral(" AS SALDOEXERCANTBANCO, ") + soma("'02', '04', '05'", true) +
        QStringLiteral(" AS SALDOEXERCANTAPLICACAO, ") + soma("'03'", false) +
        QStringLiteral(" AS SALDOMESSEGCAIXA, ") + soma("'01'", false) +
        QStringLiteral(" AS SALDOMESSEGBANCO, ") + soma("'02', '04', '05'", false) +
        QStringLiteral(
            " AS SALDOMESSEGAPLICACAO FROM DESCON_DETALHE D JOIN DESCON C ON C.PK_DESCON = D.FK_DESCON AND "
            "C.DB = "
            "D.DB %2LEFT JOIN (SELECT O.DB, O.FK_DESCON_DETALHE, O.DTLAN, O.CHEQN, O.NOME, COALESCE(O.CREDI, 0) AS "
            "CREDI, "
            "COALESCE(O.DEBIT, 0) AS DEBIT FROM ORDCAI O WHERE EXTRACT(MONTH FROM O.DTLAN) <= :MES) M ON "
            "M.FK_DESCON_DETALHE = D.PK_DESCON_DETALHE "
            "WHERE C.EMPRESA IN (%1) ")
            .arg(ents, calculados ? QStringLiteral("LEFT JOIN TABEMPRESA EC ON EC.EMPRESA = C.EMPRESA ") +
                                        JuncaoUnidadeCtb(opcoes, true)
                                  : QString());
    if (opcoes.SoContasAbertasAteOMes)
        sql += QStringLiteral("AND C.DTLAN <= :FIM ");
    if (porFonte)
        sql += kSemGrupoParado;
    // Positions 3 to 5 are the source columns, present only in the form per source. The joins are
    // then changed to codes if the options ask for it.
    return JuncoesCtb(opcoes, sql + QStringLiteral("GROUP BY 2, 1") +
                                  (porFonte ? QStringLiteral(", 3, 4, 5") : QString()) +
                                  QStringLiteral(" ORDER BY 2, 1") +
                                  (porFonte ? QStringLiteral(", 3, 4, 5") : QString()));
}

// The rows of `todas` (a query over the details of every entity) whose columns `chaves` are those of a
// row of `daCorrida` (the same query over the run's entities).
QString SoChavesDaCorrida(const QString &todas, const QString &daCorrida, const QStringList &chaves) {
    // Null parts of a key must match each other, as a detail may lack a part of its source or
    // account, so the keys are compared with IS NOT DISTINCT FROM.
    QStringList iguais;
    for (const QString &c : chaves)
        iguais << QStringLiteral("K.%1 IS NOT DISTINCT FROM X.%1").arg(c);
    // K holds every key once, so the join filters the rows of X without repeating them and their
    // sums stay right. If the run has an account with codes A, rows of other entities with codes A
    // are kept and those with codes B are dropped.
    return QStringLiteral("SELECT X.* FROM (%1) X JOIN (SELECT DISTINCT %2 FROM (%3) R) K ON %4")
        .arg(todas, chaves.join(QStringLiteral(", ")), daCorrida, iguais.join(QStringLiteral(" AND ")));
}

// The entities of the database, as the list of a query's IN.
const QString kTodasEntidades = QStringLiteral("SELECT T.EMPRESA FROM TABEMPRESA T");

// A text of blanks counts as empty, just like a null read as text.
bool Vazio(const QString &s) {
    return s.trimmed().isEmpty();
}

// Rounding to cents first keeps a remainder such as -0.004 from being reported as a negative
// balance.
Currency Arredondado(TClientDataSet *d, const char *campo) {
    return d->FieldByName(QLatin1String(campo)).AsCurrency().Round(2);
}


} // namespace

void GeraMensalCTB(TDmArqsBase &g, const QString &mes) {
    GeraMensalCTB(g, mes, TOpcoesCTB());
}

// Four queries feed the file: accounts for the records "10", their sources for "11", balances per
// body and unit for "90", and the same per source for "91". The first two form one master and
// detail pair and the last two another. The checks write to the log and do not hold back a record.
void GeraMensalCTB(TDmArqsBase &g, const QString &mes, const TOpcoesCTB &opcoes) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("CTB"), mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        // Computed codes do not need the stored columns repaired. On failure the file has been
        // closed with the same 88 as at the end of this function.
        if (!opcoes.CodigosCalculados && !ContasBancariasProntas(g, 88))
            return;
        QVariantMap p;
        const QString ents = ParametrosMensal(g, mes, p);
        // Added to the parameters filled by ParametrosMensal. The balances use it to recognise
        // what was brought forward, and the entries and exits to leave it out.
        p.insert(QStringLiteral("INIEX"), QDate(g.Exerc.toInt(), 1, 1));
        // The month is compared as two-digit text. January is special because opening balances
        // come from the register there and not from earlier movements.
        const bool janeiro = mes == u"01";
        // The order is that of kNomesConta, and the positions 1 to 7 used for grouping and sorting
        // refer to it.
        const QString contaCols =
            QStringLiteral("CODORGAO, CODUNIDADE, BANCO, AGENCIA, CONTA, DVCONTA, TIPOCONTA");
        // When trimmed, details whose codes differ only in surrounding blanks are summed into one
        // account. The names stay the same, so the code that reads the rows needs no change.
        const QString contaAparada =
            opcoes.ContasAparadas
                ? QStringLiteral("TRIM(CODORGAO) AS CODORGAO, TRIM(CODUNIDADE) AS CODUNIDADE, "
                                 "TRIM(BANCO) AS BANCO, TRIM(AGENCIA) AS AGENCIA, TRIM(CONTA) AS "
                                 "CONTA, TRIM(DVCONTA) AS DVCONTA, TRIM(TIPOCONTA) AS TIPOCONTA")
                : contaCols;
        // The inner query has one row per detail; these sums bring the details of one court
        // account, or of one account and source, together.
        const QString somas =
            QStringLiteral("SUM(SALDOINICIAL) AS SALDOINICIAL, SUM(VLRENTRADA) AS VLRENTRADA, "
                           "SUM(VLRSAIDA) AS VLRSAIDA, SUM(VLRSALDOFINAL) AS VLRSALDOFINAL");
        // The run's accounts (and sources, bodies and units), with the figures of their own details or
        // of every entity's details of the same codes.
        const bool qualquerEntidade = opcoes.MovimentosDeQualquerEntidade && opcoes.CodigosCalculados;
        const QStringList chavesConta = contaCols.split(QStringLiteral(", "));
        // Seven account names followed by three source names. The balances per unit later take the
        // source part with mid(7), so the account part must remain seven long.
        const QStringList chavesFonte = chavesConta + QStringList{QStringLiteral("FONGRUPO"), QStringLiteral("FONCODIGO"),
                                                                  QStringLiteral("VINGRUPO")};
        // When other entities count too, the same statement is built twice: for all entities to
        // get the figures, and for the run's to get the keys that may appear. Both use the same
        // named parameters.
        auto movimento = [&](bool porFonte) {
            const QString daCorrida = SqlMovimentoCtb(ents, porFonte, janeiro, opcoes);
            return qualquerEntidade ? SoChavesDaCorrida(SqlMovimentoCtb(kTodasEntidades, porFonte, janeiro, opcoes),
                                                        daCorrida, porFonte ? chavesFonte : chavesConta)
                                    : daCorrida;
        };
        // The records in the order of their codes as the statements group them: the body's and the
        // unit's court codes computed from the registers are numbers, so unit 2 comes before unit 10.
        const bool codigosNumericos = opcoes.CodigosCalculados.has_value();
        // (`posicoes`: the places of the body's and the unit's columns in the statement)
        auto ordem = [&](const QString &apelido, const QString &posicoes, const QString &resto) {
            if (!codigosNumericos)
                return posicoes + resto;
            // The alias is empty for a plain query and "X." for a wrapped one. It gives, for
            // example, CAST(X.CODORGAO AS INTEGER), and `resto` adds the remaining positions
            // unchanged.
            return QStringLiteral("CAST(%1CODORGAO AS INTEGER), CAST(%1CODUNIDADE AS INTEGER)").arg(apelido) + resto;
        };
        // The wrapped form loses the order of the inner statements, so it is given again. For the
        // form per source that is not needed here, since its result is grouped and ordered once
        // more by the query that uses it.
        auto saldosDasUnidades = [&](bool porFonte) {
            const QString daCorrida = SqlSaldosCtb(ents, porFonte, opcoes);
            QStringList chaves = {QStringLiteral("CODUNIDADE"), QStringLiteral("CODORGAO")};
            if (porFonte)
                chaves << chavesFonte.mid(7);
            return qualquerEntidade ? SoChavesDaCorrida(SqlSaldosCtb(kTodasEntidades, porFonte, opcoes), daCorrida,
                                                        chaves) +
                                          (porFonte ? QString()
                                                    : QStringLiteral(" ORDER BY ") + ordem(QStringLiteral("X."), QStringLiteral("2, 1"), QString()))
                                    : daCorrida;
        };
        // One row per court account. Grouping goes by position, so it applies to the trimmed codes
        // where they are trimmed.
        AbreConsultaParams(g,
                           QStringLiteral("SELECT ") + contaAparada + QStringLiteral(", ") + somas +
                               QStringLiteral(" FROM (") + movimento(false) +
                               QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY ") +
                               ordem(QString(), QStringLiteral("1, 2"), QStringLiteral(", 3, 4, 5, 6, 7")),
                           p);
        TFDQuery *fontes = g.CdsSql2;
        const TLimpaFiltro l2(fontes);
        // One row per account and source, matched below to an account by the seven code columns.
        AbreDetalhe(
            fontes,
            QStringLiteral("SELECT ") + contaCols + QStringLiteral(", FONGRUPO, FONCODIGO, VINGRUPO, ") +
                somas + QStringLiteral(" FROM (") + movimento(true) +
                QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ORDER BY ") +
                ordem(QString(), QStringLiteral("1, 2"), QStringLiteral(", 3, 4, 5, 6, 7, 8, 9, 10")),
            p);
        TFDQuery *unidades = g.CdsSql3;
        const TLimpaFiltro l3(unidades);
        AbreDetalhe(unidades, saldosDasUnidades(false), p);
        TFDQuery *unidadesFonte = g.CdsSql4;
        const TLimpaFiltro l4(unidadesFonte);
        // Summing again joins rows that became equal when 869 was read as 00, so each source
        // yields one record "91" per body and unit. The inner columns are listed as unit, body,
        // and the order 2, 1 puts the body first.
        AbreDetalhe(
            unidadesFonte,
            QStringLiteral("SELECT CODUNIDADE, CODORGAO, FONGRUPO, FONCODIGO, VINGRUPO, "
                           "SUM(SALDOEXERCANTCAIXA) AS SALDOEXERCANTCAIXA, SUM(SALDOEXERCANTBANCO) AS "
                           "SALDOEXERCANTBANCO, SUM(SALDOEXERCANTAPLICACAO) AS SALDOEXERCANTAPLICACAO, "
                           "SUM(SALDOMESSEGCAIXA) AS SALDOMESSEGCAIXA, SUM(SALDOMESSEGBANCO) AS "
                           "SALDOMESSEGBANCO, SUM(SALDOMESSEGAPLICACAO) AS SALDOMESSEGAPLICACAO FROM (") +
                saldosDasUnidades(true) + QStringLiteral(") GROUP BY 2, 1, 3, 4, 5 ORDER BY ") +
                ordem(QString(), QStringLiteral("2, 1"), QStringLiteral(", 3, 4, 5")),
            p);

        // register checks
        const QString solucao =
            QStringLiteral("Entre no Vazadu Zorodi > Menu Conta Corrente > 1 - Manutenção e informe");
        // This looks at all register accounts of the run's entities, whether or not they moved in
        // the month. Accounts whose BALCO starts with 3111 are skipped, and those without a BALCO
        // are checked, because the null is tested for by name.
        g.Conexao()->ForEachRow(
            QStringLiteral(
                "SELECT CONTA, AGENCIA_XML, CONTA_XML, DV_CONTA_XML, CODLOCC FROM DESCON WHERE EMPRESA "
                "IN (%1) AND (BALCO IS NULL OR BALCO NOT STARTING WITH '3111') ORDER BY CONTA")
                .arg(ents),
            p, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                const QString conta = r[0].toString();
                // The first member is the column's place in the SELECT above: 1 for the agency, 2
                // for the account, 3 for the digit. A change to that list must be followed here.
                const struct {
                    int coluna;
                    const char *codigo, *campo;
                } checks[] = {{1, "M.CTB.0001", "Agência"},
                              {2, "M.CTB.0002", "Conta Corrente"},
                              {3, "M.CTB.0003", "Digito da Conta Corrente"}};
                for (const auto &ch : checks)
                    if (Vazio(r[ch.coluna].toString())) {
                        // The names contain accented letters held as UTF-8 bytes, so they are not
                        // read as Latin-1 as the plain codes are.
                        const QString campo = QString::fromUtf8(ch.campo);
                        g.GravaLog(
                            QLatin1String(ch.codigo), QStringLiteral("Campo \"%1\" Inválido").arg(campo),
                            QStringLiteral("E"), g.Arq,
                            QStringLiteral("Campo \"%1\" do ZUV não pode ser vazio para a Conta Bancária ")
                                    .arg(campo) +
                                conta,
                            solucao, g.Seq);
                    }
                // The executing unit is checked apart, as its message is worded differently. One
                // account can receive all four messages.
                if (Vazio(r[4].toString()))
                    g.GravaLog(QStringLiteral("M.CTB.0004"),
                               QStringLiteral("Campo \"Unidade Executora\" Inválido"), QStringLiteral("E"),
                               g.Arq,
                               QStringLiteral("Campo \"Unidade Executora\" da Conta Bancária ") + conta +
                                   QStringLiteral(" não pode ser vazio"),
                               solucao, g.Seq);
            });

        // opening balances of January, per court account and per court account and source
        QHash<QString, Currency> inicialConta, inicialFonte;
        // Outside January, or without the option, both tables stay empty and the figures of the
        // queries stand. The rows have the seven account columns, the three source columns and the
        // sum; the form limited by register accounts adds a twelfth column with the sum of the
        // accounts still open after the month.
        if (janeiro && opcoes.InicialDoCadastroPorConta)
            g.Conexao()->ForEachRow(
                JuncoesCtb(opcoes, QStringLiteral("SELECT ") + ContaCtb(opcoes) + QStringLiteral(", ") +
                    FonteCtb(opcoes.FonteComoGravada) +
                    (opcoes.InicialDeQualquerEntidade && !opcoes.CodigosCalculados
                         // every detail of the court account, of any entity
                         ? QStringLiteral(", CAST(SUM(COALESCE(D.SALDOINICIAL, 0)) AS NUMERIC(18, 4)) FROM "
                                          "DESCON_DETALHE D GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10")
                         : QStringLiteral(
                               ", CAST(SUM(COALESCE(D.SALDOINICIAL, 0)) AS NUMERIC(18, 4)), "
                               "CAST(SUM(CASE WHEN C.DATA_ENCERRA IS NULL OR C.DATA_ENCERRA > :FIM THEN "
                               "COALESCE(D.SALDOINICIAL, 0) ELSE 0 END) AS NUMERIC(18, 4)) FROM DESCON_DETALHE D "
                               "JOIN DESCON C ON "
                               "C.PK_DESCON = D.FK_DESCON AND C.DB = D.DB %2%1GROUP BY 1, 2, "
                               "3, 4, 5, 6, 7, 8, 9, 10")
                               .arg(
                                   // (computed codes) the details of any entity whose codes are the same
                                   opcoes.CodigosCalculados && opcoes.InicialDeQualquerEntidade
                                       ? QString()
                                       : QStringLiteral("WHERE C.EMPRESA IN (%1) ").arg(ents),
                                   opcoes.CodigosCalculados
                                       ? QStringLiteral("JOIN TABEMPRESA EC ON EC.EMPRESA = C.EMPRESA ") +
                                             JuncaoUnidadeCtb(opcoes, false)
                                       : QString()))),
                p, [](const QList<TDbColumn> &) {},
                [&](QVector<QVariant> &r) {
                    // The key must be built exactly like the one from `chave`, with the same
                    // columns in the same order and the same separator, or the balance would not
                    // be found when the records are written.
                    QStringList k;
                    for (int i = 0; i < 7; ++i)
                        k << r[i].toString();
                    const Currency v = MoedaDoBanco(r[10]);
                    // (the accounts open after the month alone, where the year asks it)
                    const bool soAbertas = opcoes.InicialSoDasContasAbertas && r.size() > 11;
                    // An account has one row per source, so the rows are added up: sources with
                    // 100 and 50 give the account 150. The size test is needed because the form
                    // without register accounts returns no twelfth column.
                    inicialConta[k.join(u'|')] += soAbertas ? MoedaDoBanco(r[11]) : v;
                    // The key grows from account to account and source, after the account's total
                    // has used the shorter one. The source takes the full sum, so the choice of
                    // open accounts changes only the account's figure.
                    k << r[7].toString() << r[8].toString() << r[9].toString();
                    inicialFonte[k.join(u'|')] += v;
                });
        // Reads the key from a row of the account or the source query by column name, so the order
        // of the columns in the statement does not matter.
        auto chave = [](TClientDataSet *d, bool comFonte) {
            QStringList k;
            for (const char *n : kNomesConta)
                k << d->FieldByName(QLatin1String(n)).AsString();
            if (comFonte)
                for (const char *n : kColunasFonte)
                    k << d->FieldByName(QLatin1String(n)).AsString();
            return k.join(u'|');
        };
        // Rounds to cents before formatting, so all amounts written with it follow one rule.
        auto valor = [&](const Currency &v, int tamanho, const char *campo) {
            return g.FormataCampo("V", g.Arredonda_ret_String(v, 2), tamanho, QLatin1String(campo));
        };
        const QString solucaoSaldo = QStringLiteral(
            "Entre no Vazadu Zorodi > Menu Conta Corrente > 1 - Manutenção e efetue o devido ajuste");
        // Fills in what the messages of this part share: the severity, the file and the sequence
        // number at that moment.
        auto loga = [&](const char *codigo, const QString &descricao, const QString &problema,
                        const QString &sol) {
            g.GravaLog(QLatin1String(codigo), descricao, QStringLiteral("E"), g.Arq, problema, sol, g.Seq);
        };

        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            Currency inicial = q->FieldByName("SALDOINICIAL").AsCurrency();
            // An account that is missing from the table keeps the figure of its query; the test
            // avoids replacing it with zero.
            if (janeiro && inicialConta.contains(chave(q, false)))
                inicial = inicialConta.value(chave(q, false));
            const Currency entrada = q->FieldByName("VLRENTRADA").AsCurrency();
            const Currency saida = q->FieldByName("VLRSAIDA").AsCurrency();
            const Currency final_ = q->FieldByName("VLRSALDOFINAL").AsCurrency();
            const QString contaDv = Campo(q, "CONTA") + u'-' + Campo(q, "DVCONTA");
            // Zero passes although the message also speaks of an empty value, since an empty
            // balance is read as zero. The record is still written with the negative amount.
            if (inicial < Currency())
                loga("M.CTB.0005", QStringLiteral("Campo \"Saldo Inicial\" Inválido"),
                     QStringLiteral(
                         "Campo \"Saldo Inicial\" não pode ser negativo/vazio para a Conta Bancária ") +
                         contaDv,
                     solucaoSaldo);
            if (final_ < Currency())
                loga("M.CTB.0006", QStringLiteral("Campo \"Saldo Final\" Inválido"),
                     QStringLiteral(
                         "Campo \"Saldo Final\" não pode ser negativo/vazio para a Conta Bancária ") +
                         contaDv,
                     solucaoSaldo);
            // '-1' stands for a missing digit; without this step the one-character field would
            // receive the minus sign. Here it is removed in every case, while the transfers make
            // it depend on an option.
            QString dv = Campo(q, "DVCONTA");
            dv.remove(QStringLiteral("-1"));
            // Kept in a variable because each record "11" of the account repeats these 26
            // positions.
            const QString conta =
                Junta({g.FormataCampo("N", Campo(q, "CODORGAO"), 2, "codorgao"),
                       g.FormataCampo("N", Campo(q, "CODUNIDADE"), 2, "codunidade"),
                       g.FormataCampo("N", Campo(q, "BANCO"), 3, "banco"),
                       g.FormataCampo("N", Campo(q, "AGENCIA"), 4, "agencia"),
                       g.FormataCampo("N", Campo(q, "CONTA"), 12, "conta"), g.FormataCampo("S", dv, 1),
                       g.FormataCampo("N", Campo(q, "TIPOCONTA"), 2, "tipoconta")});
            // The positions before the sequence number are 2 + 26 + 4 x 13 + 10 = 90. The ten
            // blanks make up for the source and the wider closing balance that the record "11"
            // has.
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa(conta)
                .Anexa(valor(inicial, 13, "saldoinicial"))
                .Anexa(valor(entrada, 13, "vlrentrada"))
                .Anexa(valor(saida, 13, "vlrsaida"))
                .Anexa(valor(final_, 13, "vlrsaldofinal"))
                .Anexa("S", QString(), 10)
                .Anexa(CampoSequencia(g))
                .Grava();
            // Matches all seven codes, the digit included, so two accounts that differ only in
            // their digit do not share sources.
            FiltraDetalhe(fontes, q,
                          {"CODORGAO", "CODUNIDADE", "BANCO", "AGENCIA", "CONTA", "DVCONTA", "TIPOCONTA"});
            // The three cases of an account without sources are tried in this order: silence wins
            // over the REG11 message, and that one over the general message. In each of them the
            // record "10" is already written and the loop goes on to the next account.
            if (fontes->Eof() && opcoes.SemFontesSemAviso)
                continue;
            if (fontes->Eof() && opcoes.SemFontesComoReg11) {
                // the account keeps its record "10"; the run goes on
                loga("M.CTB.REG11", QStringLiteral("erro no ctb - reg 11"),
                     QStringLiteral("erro no ctb - reg 11: a Conta Bancária ") + contaDv +
                         QStringLiteral(" (ORGAO: ") + Campo(q, "CODORGAO") + QStringLiteral(", UNIDADE: ") +
                         Campo(q, "CODUNIDADE") + QStringLiteral(", BANCO: ") + Campo(q, "BANCO") +
                         QStringLiteral(", AGENCIA: ") + Campo(q, "AGENCIA") + QStringLiteral(", TIPOCONTA: ") +
                         Campo(q, "TIPOCONTA") + QStringLiteral(") não tem registro 11 das fontes de recurso"),
                     QStringLiteral("Entre em contato com suporte para acerto"));
                continue;
            }
            if (fontes->Eof()) {
                // With the option, the message is kept for accounts that have at least one amount
                // other than zero; an account with four zeros needs no source.
                if (!opcoes.InconsistenciaSoComValores || !inicial.IsZero() || !entrada.IsZero() || !saida.IsZero() ||
                    !final_.IsZero())
                    loga("M.CTB.00XX",
                         QStringLiteral("Campos TCE dos detalhamento das contas inconsistentes"),
                         QStringLiteral(
                             "Campos TCE inconsistente - Detalhamento da Conta Bancária  - ORGAO: ") +
                             Campo(q, "CODORGAO") + QStringLiteral(", UNIDADE: ") + Campo(q, "CODUNIDADE") +
                             QStringLiteral(", BANCO: ") + Campo(q, "BANCO") + QStringLiteral(", AGENCIA: ") +
                             Campo(q, "AGENCIA") + QStringLiteral(", CONTA: ") + Campo(q, "CONTA") +
                             QStringLiteral(", DVCONTA: ") + Campo(q, "DVCONTA") +
                             QStringLiteral(",TIPOCONTA: ") + Campo(q, "TIPOCONTA"),
                         QStringLiteral("Entre em contato com suporte para acerto"));
                continue;
            }
            for (; !fontes->Eof(); fontes->Next()) {
                const QString fonteLog = QStringLiteral(" fonte: ") + Campo(fontes, "FONGRUPO") + u'.' +
                                         Campo(fontes, "FONCODIGO") + u'.' + Campo(fontes, "VINGRUPO");
                Currency fInicial = fontes->FieldByName("SALDOINICIAL").AsCurrency();
                if (janeiro) {
                    // The query's own figure is the fallback when the table has no entry for this
                    // account and source, which is the case for all of them when the option is
                    // off.
                    fInicial = inicialFonte.value(chave(fontes, true), fInicial);
                    // In January an opening balance is money from the previous exercise, and a
                    // non-zero one is reported unless the group is "2". The amount is rounded
                    // first, so a remainder below half a cent raises no message.
                    if (!fInicial.Round(2).IsZero() &&
                        Campo(fontes, "FONGRUPO") != u"2")
                        loga("M.CTB.0007",
                             QStringLiteral("Campo \"Fonte de Recurso x Saldo Inicial\" Inválido"),
                             QStringLiteral(
                                 "Não pode haver Saldo Inicial para a fonte diferente de \"2\" - Conta "
                                 "Bancária ") +
                                 contaDv + fonteLog,
                             solucao);
                }
                // Applies in every month, and in January to the figure from the register. One
                // source can thus receive this message and the one before it.
                if (fInicial.Round(2) < Currency())
                    loga("M.CTB.0008", QStringLiteral("Campo \"Saldo Inicial\" Inválido"),
                         QStringLiteral("Saldo Inicial não pode ser negativo - Conta Bancária ") + contaDv +
                             fonteLog,
                         solucao);
                if (Arredondado(fontes, "VLRSALDOFINAL") < Currency())
                    loga("M.CTB.0009", QStringLiteral("Campo \"Saldo Final\" Inválido"),
                         QStringLiteral("Saldo Final não pode ser negativo - Conta Bancária ") + contaDv +
                             fonteLog,
                         solucao);
                // After the account come the source, the opening balance, entries, exits and the
                // closing balance. The closing balance takes 17 positions here, so this record has
                // no blanks before its sequence number.
                TRegistroFixo(g)
                    .Anexa("N", "11", 2)
                    .Anexa(conta)
                    // the source as the body and unit's "91" writes it: the group read as a number
                    .Anexa("N", FonteDaLinha(fontes, opcoes.FonteComoGravada), 6, "fonte")
                    .Anexa(valor(fInicial, 13, "saldoinicial"))
                    .Anexa(CampoValor(g, fontes, "VLRENTRADA"))
                    .Anexa(CampoValor(g, fontes, "VLRSAIDA"))
                    .Anexa(CampoValor(g, fontes, "VLRSALDOFINAL", 17))
                    .Anexa(CampoSequencia(g))
                    .Grava();
            }
        }

        // The order is the layout of the records "90" and "91": first the three balances brought
        // forward, then the three at the month's end, each as cash, bank and investments. The
        // names must match the aliases given in SqlSaldosCtb.
        const char *const saldos[] = {"SALDOEXERCANTCAIXA", "SALDOEXERCANTBANCO", "SALDOEXERCANTAPLICACAO",
                                      "SALDOMESSEGCAIXA",   "SALDOMESSEGBANCO",   "SALDOMESSEGAPLICACAO"};
        // Used for both record types, so their amounts cannot get out of step.
        auto seisSaldos = [&](TClientDataSet *d) {
            QString s;
            for (const char *c : saldos)
                s += CampoValor(g, d, c);
            return s;
        };
        // These records come after all the accounts. They are read from their own queries and not
        // added up from the records above.
        for (unidades->First(); !unidades->Eof(); unidades->Next()) {
            const QString codigos =
                Junta({g.FormataCampo("N", Campo(unidades, "CODORGAO"), 2, "CodOrgao"),
                       g.FormataCampo("N", Campo(unidades, "CODUNIDADE"), 2, "CodUnidade")});
            // The six blanks take the place of the source in the record "91", which keeps the two
            // equally long.
            TRegistroFixo(g)
                .Anexa("N", "90", 2)
                .Anexa(codigos)
                .Anexa(seisSaldos(unidades))
                .Anexa("S", QString(), 6)
                .Anexa(CampoSequencia(g))
                .Grava();
            // Narrows the balances per source to the current body and unit. When there are none,
            // the record "90" stands without followers and no message is logged.
            for (FiltraDetalhe(unidadesFonte, unidades, {"CODORGAO", "CODUNIDADE"}); !unidadesFonte->Eof();
                 unidadesFonte->Next())
                TRegistroFixo(g)
                    .Anexa("N", "91", 2)
                    .Anexa(codigos)
                    .Anexa("N", FonteDaLinha(unidadesFonte, opcoes.FonteComoGravada), 6, "fonte")
                    .Anexa(seisSaldos(unidadesFonte))
                    .Anexa(CampoSequencia(g))
                    .Grava();
        }
        // The same number as in the early exit, so the file closes in the same layout with and
        // without records.
        g.FechaArquivo(88);
    });
}
