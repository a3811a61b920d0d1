// The report on the sources of funds and links of application of the sheets, after filling empty
// sources of extra sheets from the sheets linked to them. The fills and the listings run in one
// transaction: an error undoes every fill and is reported as the list's last line.
#include "foundation/db/TransacaoEscopo.h"
#include "platform/ValueText.h"
#include "validation/VerificacoesCadastro.h"

#include <QScopeGuard>

namespace {

QString Texto(TFDQuery &q, const QString &campo) {
    return q.FieldByName(campo).AsString();
}

// The first map is taken by value, so the shared map of DB parameters stays as it is for the next
// update. On a key in both maps the value of the second one wins.
QVariantMap Junta(QVariantMap a, const QVariantMap &b) {
    a.insert(b);
    return a;
}

const QString kCrLf = QStringLiteral("\r\n");

// Lets one set of lambdas serve both kinds of sheet. The table name and the prefix are written
// into the SQL text, because identifiers cannot be bound as parameters, so they have to stay
// constants like the two below and must not come from data.
struct TFolha {
    const char *tabela;  // RECDIS or DESDIS
    const char *prefixo; // REC or DES
    const char *tipo;    // "receita" / "despesa" in the headers
    const char *rotulo;  // item of a disagreement
};

const TFolha kReceita = {"RECDIS", "REC", "receita", "Ficha Rec. n.º "};
const TFolha kDespesa = {"DESDIS", "DES", "despesa", "Ficha Desp. n.º "};

} // namespace

// Tells whether the detail source FONRO is to be balanced between extra sheets and sheets. RO gets
// true without a query. Elsewhere only a parameter value that is exactly a capital S after
// trimming counts, so an empty value or a small s gives false.
bool TVerificacoesCadastro::RegrasFonro() {
    if (UF() == QLatin1String("RO"))
        return true;
    const QVariant valor = m_conexao->ExecSQLScalar(
        QStringLiteral("SELECT FIRST 1 VALOR FROM CONFIG_QUVA WHERE modulo = 'CONTAS'  AND parametro = "
                       "'HABIL_FONRO' ") +
            FiltroDBParam({}, QStringLiteral("AND")),
        ParamsDB());
    return valor.toString().trimmed() == QLatin1String("S");
}

// Builds the text that explains one divergent pair. Each of the seven fields gets its own query,
// which puts the value of the sheet, that of the extra sheet and that of the catalogue side by
// side, and adds at most one message. A field whose query returns no row adds nothing.
QString TVerificacoesCadastro::DetalheDivergenciaFicha(const QString &Ficha, const QString &FichaExtra,
                                                       const QString &tabela, const QString &empresa) {
    // Read from the sheet's own table: a revenue pair's solution comes from its revenue sheets. Extra
    // sheets are numbered per entity, so the sheets of the extra sheet are those of the pair's entity.
    auto vazio = [](const QString &v) { return v.trimmed().isEmpty(); };
    const QString filtroA = FiltroDBParam(QStringLiteral("A"), QStringLiteral("AND"));
    TFDConnection &c = *m_conexao;
    QString t;
    // Each name is used both as a column of the sheet and the extra sheet and as the name of the
    // catalogue table joined as C. A name added here therefore needs a table of the same name with
    // a column of that name, or a join condition of its own.
    static const char *campos[] = {"VINGRUPO",  "VINCODIGO", "FONINDUSO", "FONGRUPO",
                                   "FONCODIGO", "FONTE_STN", "FONRO"};
    for (const char *campo : campos) {
        const QString k = QString::fromLatin1(campo);
        const bool grupo = k == QLatin1String("VINGRUPO");
        // With inner joins VINGRUPO gives a row only when the extra sheet exists and the group is
        // in its catalogue. The left joins of the other fields keep the row when either is
        // missing, which is what lets the messages about empty or unknown values appear.
        const QString junta = grupo ? QStringLiteral("INNER JOIN") : QStringLiteral("LEFT JOIN");
        // A VINCODIGO is looked up together with its VINGRUPO, since the code alone does not
        // identify the catalogue row. The other fields are looked up by their own value.
        const QString catalogo = k == QLatin1String("VINCODIGO")
                                     ? QStringLiteral("C.VINGRUPO = A.VINGRUPO AND C.VINCODIGO = A.VINCODIGO")
                                     : QStringLiteral("C.%1 = A.%1").arg(k);
        // For FONGRUPO on RECDIS this becomes SELECT DISTINCT A.FONGRUPO AS A, B.FONGRUPO AS B,
        // C.FONGRUPO AS C FROM RECDIS A LEFT JOIN EXTRA B ... LEFT JOIN FONGRUPO C ON C.FONGRUPO =
        // A.FONGRUPO. The five values go into a single arg call, so text put in for one
        // placeholder is not searched for the next.
        const QString sql =
            QStringLiteral(
                "SELECT %1 A.%2 AS A, B.%2 AS B, C.%2 AS C FROM %3 A %4 EXTRA B ON B.EMPRESA = "
                "A.EMPRESA AND B.EXTRA = A.FICHA_EXTRA AND B.DB = A.DB %4 %2 C ON %5 AND C.DB = A.DB "
                "WHERE (A.FICHA = :FICHA OR (B.EXTRA = :EXTRA AND B.EMPRESA = :EMPRESA)) ")
                .arg(grupo ? QString() : QStringLiteral("DISTINCT"), k, tabela, junta, catalogo) +
            filtroA +
            // Only the first row is looked at: the distinct rows in the order of their values.
            (grupo ? QString() : QStringLiteral(" ORDER BY 1, 2, 3"));
        // The DB parameter is not in this map: Abrir binds it itself when the filter has put :DB
        // into the text.
        auto q = Abrir(c, sql,
                       {{QStringLiteral("FICHA"), Ficha},
                        {QStringLiteral("EXTRA"), FichaExtra},
                        {QStringLiteral("EMPRESA"), empresa}});
        if (q->IsEmpty())
            continue;
        q->First();
        const QString a = Texto(*q, QStringLiteral("A")), b = Texto(*q, QStringLiteral("B")),
                      cat = Texto(*q, QStringLiteral("C"));
        // The heading is written once, by the first field that returns a row. Later fields find
        // the text no longer empty and only append their message.
        if (t.isEmpty())
            t = QStringLiteral("Solução Ficha Desp. n° ") + Ficha + QStringLiteral(" - ");
        // The order of the tests matters, as only the first that applies is reported: sheet empty,
        // extra sheet empty, value not in the catalogue, values different. The last one is reached
        // only with both sides filled, so a sheet with 01 and an extra sheet with 02 is reported
        // with both values. That comparison is on the exact text, without trimming.
        if (vazio(a))
            t += QStringLiteral("Informe o ") + k +
                 QStringLiteral(
                     " nos dados da Ficha, em: menu Despesa -> 5 - Fichas de Despesa -> 1 - Manutenção "
                     "de Ficha ") +
                 kCrLf;
        else if (vazio(b))
            t += QStringLiteral("Informe o ") + k +
                 QStringLiteral(
                     " nos dados da Ficha Extra, em: menu Despesa -> 5 - Fichas de Despesa -> 3 - Ficha "
                     "Extra - Manutenção") +
                 kCrLf;
        else if (vazio(cat))
            t += QStringLiteral("O ") + k +
                 QStringLiteral(
                     " informado nas Ficha não existe em: menu Cadastros Auxiliares -> 6 - Vínculos "
                     "(Código de Aplicação)") +
                 kCrLf;
        else if (a != b)
            t += QStringLiteral("Verrifique, os dados do ") + k +
                 QStringLiteral(" da Ficha e da Ficha Extra, os mesmo estão em desacordo. ") + k +
                 QStringLiteral(" Ficha: ") + a + QStringLiteral(", Ficha Extra: ") + b + kCrLf;
    }
    return t;
}

// Fills first and lists afterwards on the same connection, so the listings name only what the
// fills could not complete. The lines come out in the order of the calls, each listing with its
// header before its rows.
QStringList TVerificacoesCadastro::VERIFICACOES_DESCON_DETALHE() {
    // Declared before everything else so that it runs last: the transaction scope and the local
    // queries are gone by the time the connections close, on the normal return as well as after an
    // error.
    const auto fecha = qScopeGuard([this] { FechaConexoes(); });
    QStringList r;
    TFDConnection &c = *m_conexao;
    const int exercicio = m_regras.Exercicio();
    const QString filtroA = FiltroDBParam(QStringLiteral("A"), QStringLiteral("AND"));
    const QString filtroDB = FiltroDBParam({}, QStringLiteral("AND"));
    const QVariantMap db = ParamsDB();
    auto vazio = [](const QString &v) { return v.trimmed().isEmpty(); };

    // A listing: its header only when the query returns rows, then one line per row.
    auto listar = [&](const QString &sql, const QStringList &cabecalho,
                      const std::function<QString(TFDQuery &)> &linha) {
        // No parameters are handed over, so SQL given to this lambda may contain no placeholder
        // other than :DB, which Abrir fills in.
        auto q = Abrir(c, sql);
        if (q->IsEmpty())
            return;
        // The header is a list because some listings open with two lines, a title and an
        // explanation. All of them are appended before the first row.
        r << cabecalho;
        for (q->First(); !q->Eof(); q->Next())
            r << linha(*q);
    };
    // Shared by the listings whose queries select both EMPRESA and FICHA. Queries with other
    // columns bring a formatter of their own.
    auto fichaEntidade = [&](TFDQuery &q) {
        return QStringLiteral("Ficha n.º ") + Texto(q, QStringLiteral("FICHA")) +
               QStringLiteral(" --- Entidade: ") + Texto(q, QStringLiteral("EMPRESA"));
    };
    // Writes one column of the extra sheet under the query's cursor, so the query must select
    // EMPRESA and EXTRA. The column name goes into the SQL text and has to be one of the constant
    // field names, while the value is bound. The DB filter and the DB parameter are either both
    // present or both absent.
    auto atualizaExtra = [&](const QString &coluna, const QVariant &valor, TFDQuery &q) {
        c.ExecSQL(QStringLiteral("UPDATE EXTRA SET %1 = :VALOR WHERE EMPRESA = :EMPRESA AND EXTRA = :EXTRA")
                          .arg(coluna) +
                      filtroDB,
                  Junta(db, QVariantMap{{QStringLiteral("VALOR"), valor},
                                        {QStringLiteral("EMPRESA"), Texto(q, QStringLiteral("EMPRESA"))},
                                        {QStringLiteral("EXTRA"), Texto(q, QStringLiteral("EXTRA"))}}));
    };

    // The listings of one kind of sheet.
    auto folhas = [&](const TFolha &f, bool fonro) {
        const QString tabela = QString::fromLatin1(f.tabela);
        const QString tipo = QString::fromLatin1(f.tipo);
        const QString prefixo = QString::fromLatin1(f.prefixo);
        // Lists the sheets that meet a condition, by default only those with EXTRA = 'N' or
        // numbered from 9000 on. More AND terms are appended to the condition, so one containing
        // OR needs its own parentheses: without them AND would bind to its last part only and the
        // scope would not apply to the rest.
        auto vaziaSe = [&](const QString &condicao, const QString &cabecalho, bool orcamentarias = true) {
            listar(
                QStringLiteral("SELECT A.EMPRESA, A.FICHA FROM ") + tabela + QStringLiteral(" A WHERE ") +
                    condicao +
                    (orcamentarias ? QStringLiteral(" AND (A.EXTRA = 'N' OR A.FICHA >= 9000) ") : QString()) +
                    filtroA + QStringLiteral(" ORDER BY A.FICHA"),
                {cabecalho.arg(tipo)}, fichaEntidade);
        };
        vaziaSe(QStringLiteral("A.FONINDUSO IS NULL"),
                QStringLiteral("As seguintes fichas de %1 estão com a fonte iduso vazio !!!"));
        vaziaSe(QStringLiteral("(TRIM(A.FONGRUPO) = '' OR A.FONGRUPO IS NULL)"),
                QStringLiteral("As seguintes fichas de %1 estão com a fonte grupo vazio !!!"));
        vaziaSe(QStringLiteral("(TRIM(A.FONCODIGO) = '' OR A.FONCODIGO IS NULL)"),
                QStringLiteral("As seguintes fichas de %1 estão com a fonte código vazio !!!"));
        // Has to come before the listing of empty FONRO below, which would otherwise name sheets
        // that this step fills. The test on B in the WHERE clause drops extra sheets without a
        // linked sheet, although the join is a left one.
        if (fonro) {
            // The detail source of the extra sheet and of its sheets: the one filled in wins.
            auto q = Abrir(
                c, QStringLiteral("SELECT A.EMPRESA, A.EXTRA, A.FONRO, B.FONRO AS %1_FONRO FROM EXTRA A "
                                  "LEFT JOIN %2 B ON B.EMPRESA = A.EMPRESA AND B.FICHA_EXTRA = A.EXTRA AND "
                                  "B.DB=A.DB WHERE ((A.FONRO IS NULL AND B.FONRO IS NOT NULL) OR (A.FONRO "
                                  "IS NOT NULL AND B.FONRO IS NULL))  AND (B.EXTRA = 'N' OR B.FICHA >= "
                                  "9000) ")
                           .arg(prefixo, tabela) +
                       filtroA);
            // An extra sheet comes once for each linked sheet that qualifies. When the value goes
            // from the extra sheet to its sheets, the first update already reaches all those still
            // null, and the rows that follow for the same extra sheet find nothing more to change.
            for (q->First(); !q->Eof(); q->Next()) {
                const QString extra = Texto(*q, QStringLiteral("FONRO"));
                const QString folha = Texto(*q, prefixo + QStringLiteral("_FONRO"));
                // With 12 on the extra sheet and two sheets holding null and 15, the null one
                // receives 12 and the 15 stays. With null on the extra sheet and 12 on its sheet,
                // the extra sheet receives 12.
                if (vazio(extra) && !vazio(folha))
                    atualizaExtra(QStringLiteral("FONRO"), folha, *q);
                else if (!vazio(extra) && vazio(folha))
                    // Only the sheets still without a detail: another sheet's own detail is kept, and its
                    // disagreement with the extra sheet is listed below.
                    c.ExecSQL(QStringLiteral(
                                  "UPDATE %1 SET FONRO = :VALOR WHERE EMPRESA = :EMPRESA AND FICHA_EXTRA = "
                                  ":EXTRA AND FONRO IS NULL")
                                      .arg(tabela) +
                                  filtroDB,
                              Junta(db, QVariantMap{
                                            {QStringLiteral("VALOR"), extra},
                                            {QStringLiteral("EMPRESA"), Texto(*q, QStringLiteral("EMPRESA"))},
                                            {QStringLiteral("EXTRA"), Texto(*q, QStringLiteral("EXTRA"))}}));
            }
        }
        // Narrower than the fill above, which also runs in other states when RegrasFonro finds the
        // parameter switched on. For RO that method returns true, so the fill has been done before
        // this listing.
        if (UF() == QLatin1String("RO"))
            vaziaSe(QStringLiteral("A.FONRO IS NULL"),
                    QStringLiteral("As seguintes fichas de %1 estão com a fonte detalhada vazia !!!"));
        vaziaSe(QStringLiteral("(TRIM(A.VINGRUPO) = '' OR A.VINGRUPO IS NULL)"),
                QStringLiteral("As seguintes fichas de %1 estão com a vínculo grupo vazio !!!"));
        vaziaSe(QStringLiteral("(TRIM(A.VINCODIGO) = '' OR A.VINCODIGO IS NULL)"),
                QStringLiteral("As seguintes fichas de %1 estão com a vínculo código vazio !!!"));
        // The final false lifts the limit to EXTRA = 'N' and numbers from 9000 on, so the pair 001
        // and 001 is looked for in every sheet of the table.
        if (UF() == QLatin1String("SP"))
            vaziaSe(QStringLiteral("(TRIM(A.VINGRUPO) = '001' AND TRIM(A.VINCODIGO) = '001')"),
                    QStringLiteral(
                        "As seguintes fichas de %1 estão com a vínculo 001 001. Este vínculo é inválido "
                        "para o AUDESP !!!"),
                    false);
        // Sheets from 9000 on that differ from their extra sheet.
        auto q = Abrir(
            c, QStringLiteral("SELECT A.EMPRESA, A.FICHA, A.FICHA_EXTRA FROM %1 A INNER JOIN EXTRA B ON "
                              "B.EMPRESA = A.EMPRESA AND B.EXTRA = A.FICHA_EXTRA AND B.DB = A.DB WHERE "
                              "A.FICHA >= 9000 AND (COALESCE(A.VINGRUPO, '') <> COALESCE(B.VINGRUPO, '') OR "
                              "COALESCE(A.VINCODIGO, '') <> COALESCE(B.VINCODIGO, '') OR "
                              "COALESCE(A.FONINDUSO, '-1') <> COALESCE(B.FONINDUSO, '-1') OR "
                              "COALESCE(A.FONGRUPO, '') <> COALESCE(B.FONGRUPO, '') OR "
                              "COALESCE(A.FONCODIGO, '') <> COALESCE(B.FONCODIGO, '') OR "
                              "COALESCE(A.FONTE_STN, '') <> COALESCE(B.FONTE_STN, '') OR "
                              "COALESCE(A.FONRO, -1) <> COALESCE(B.FONRO, -1)) ")
                       .arg(tabela) +
                   filtroA + QStringLiteral(" ORDER BY A.FICHA"));
        // The COALESCE defaults in the query make a null equal to a null, so a pair empty on both
        // sides is no divergence. Without them a null against a filled value would compare as
        // unknown and the row would be lost.
        if (!q->IsEmpty())
            r << QStringLiteral(
                     "Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes fichas "
                     "de %1 !!!")
                     .arg(tipo);
        // Each divergent sheet costs up to seven more queries through DetalheDivergenciaFicha, run
        // on the same connection while this one is still open.
        for (q->First(); !q->Eof(); q->Next()) {
            const QString ficha = Texto(*q, QStringLiteral("FICHA"));
            const QString fichaExtra = Texto(*q, QStringLiteral("FICHA_EXTRA"));
            const QString empresa = Texto(*q, QStringLiteral("EMPRESA"));
            // The label holds a character outside ASCII and is therefore read as UTF-8, unlike the
            // table name and the prefix, which are plain ASCII. The sheet line and its explanation
            // form one list entry with line breaks inside, not several entries.
            r << QString::fromUtf8(f.rotulo) + ficha + QStringLiteral(" --- Ficha Extra: ") + fichaExtra +
                     QStringLiteral(" --- Entidade: ") + empresa + QStringLiteral("  ") + kCrLf +
                     DetalheDivergenciaFicha(ficha, fichaExtra, tabela, empresa);
        }
    };

    try {
        // Lives inside the try block, so unwinding destroys it before the catch body runs.
        TTransacaoEscopo transacao(c);
        // Read once and handed to both kinds of sheet, so both passes follow the same rule.
        const bool fonro = RegrasFonro();

        // Empty sources of extra sheets, from their revenue sheets and then from their expense sheets.
        auto preenche = [&](const TFolha &f) {
            // Each call opens its query after the updates of the call before it. A source already
            // taken from a revenue sheet is then no longer empty, and an expense sheet can fill
            // only what is left.
            const QString p = QString::fromLatin1(f.prefixo);
            // A row needs an extra sheet with at least one of FONINDUSO, FONGRUPO and FONCODIGO
            // empty and a linked sheet with at least one of them filled. An empty FONRO does not
            // select a row by itself, but it is copied along when a row was selected for another
            // field. The prefixed aliases keep apart the columns that have the same name in both
            // tables.
            auto q = Abrir(
                c, QStringLiteral(
                       "SELECT A.EMPRESA, A.EXTRA, A.FONINDUSO, A.FONGRUPO, A.FONCODIGO, A.FONRO, "
                       "B.FONINDUSO AS %1_FONINDUSO, B.FONGRUPO AS %1_FONGRUPO, B.FONCODIGO AS %1_FONCODIGO, "
                       "B.FONRO AS %1_FONRO FROM EXTRA A LEFT JOIN %2 B ON B.EMPRESA = A.EMPRESA AND "
                       "B.FICHA_EXTRA = A.EXTRA AND A.DB=B.DB WHERE ((A.FONINDUSO IS NULL) OR "
                       "(TRIM(A.FONGRUPO) = '' OR A.FONGRUPO IS NULL) OR (TRIM(A.FONCODIGO) = '' OR "
                       "A.FONCODIGO IS NULL))  AND ((B.FONINDUSO IS NOT NULL) OR (TRIM(B.FONGRUPO) <> '' "
                       "AND B.FONGRUPO IS NOT NULL) OR (TRIM(B.FONCODIGO) <> '' AND B.FONCODIGO IS NOT "
                       "NULL)) ")
                           .arg(p, QString::fromLatin1(f.tabela)) +
                       filtroA + QStringLiteral(" ORDER BY A.EMPRESA, A.EXTRA"));
            // Tells that the query had rows, not that something was written. An extra sheet
            // lacking only FONGRUPO, linked to a sheet that has only FONCODIGO, counts as a row
            // although nothing is copied.
            const bool linhas = !q->IsEmpty();
            for (q->First(); !q->Eof(); q->Next())
                for (const char *campo : {"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}) {
                    // The fields are decided one by one. An extra sheet with null, 01 and empty,
                    // linked to a sheet with 1, 02 and 110, receives 1 as FONINDUSO and 110 as
                    // FONCODIGO and keeps its own 01 as FONGRUPO.
                    const QString k = QString::fromLatin1(campo);
                    const QString folha = Texto(*q, p + QLatin1Char('_') + k);
                    if (vazio(Texto(*q, k)) && !vazio(folha))
                        atualizaExtra(k, folha, *q);
                }
            return linhas;
        };
        if (preenche(kReceita))
            preenche(kDespesa);

        // These calls write FONRO as well as list, so their order counts. With null on the extra
        // sheet, 5 on its revenue sheet and null on its expense sheet, the first call copies 5 to
        // the extra sheet and the second passes it on to the expense sheet.
        folhas(kReceita, fonro);
        folhas(kDespesa, fonro);

        // The FONTE_STN listings start with the year 2019. The one on extra sheets leaves out
        // those whose BALCO begins with 3211.
        if (exercicio > 2018) {
            listar(QStringLiteral(
                       "SELECT A.EMPRESA, A.EXTRA FROM EXTRA A WHERE (TRIM(A.FONTE_STN) = '' OR A.FONTE_STN "
                       "IS NULL) AND (SUBSTRING(A.BALCO FROM 1 FOR 4) NOT IN ('3211')) ") +
                       filtroA + QStringLiteral(" ORDER BY A.EXTRA"),
                   {QStringLiteral("As seguintes Fichas Extras estão com a Fonte STN vazia!!! ")},
                   [](TFDQuery &q) {
                       return QStringLiteral("Extra n.º ") + Texto(q, QStringLiteral("EXTRA")) +
                              QStringLiteral(" --- Entidade: ") + Texto(q, QStringLiteral("EMPRESA"));
                   });
            listar(QStringLiteral("SELECT A.EMPRESA, A.FICHA FROM RECDIS A WHERE (TRIM(A.FONTE_STN) = '' OR "
                                  "A.FONTE_STN IS NULL) ") +
                       filtroA + QStringLiteral(" ORDER BY A.FICHA"),
                   {QStringLiteral("As seguintes Fichas Extras de Receitas estão com a Fonte STN vazia!!! ")},
                   fichaEntidade);
            // Limited to sheets with EXTRA = 'S', and with the same exception for accounts
            // beginning with 3211 as in the listing of extra sheets.
            listar(QStringLiteral(
                       "SELECT A.EMPRESA, A.FICHA FROM DESDIS A WHERE (TRIM(A.FONTE_STN) = '' OR "
                       "A.FONTE_STN IS NULL) AND (A.EXTRA = 'S' AND SUBSTRING(A.BALCO FROM 1 FOR 4) NOT IN "
                       "('3211')) ") +
                       filtroA + QStringLiteral(" ORDER BY A.FICHA"),
                   {QStringLiteral("As seguintes Fichas Extras de Despesas estão com a Fonte STN vazia!!! ")},
                   fichaEntidade);
            // DISTINCT names an account once per entity, however many of its details lack the
            // source. The entity comes from DESCON, as the join supplies it, while the DB filter
            // is applied to the detail row.
            listar(QStringLiteral(
                       "SELECT DISTINCT B.EMPRESA, A.CONTA FROM DESCON_DETALHE A INNER JOIN DESCON B ON "
                       "B.PK_DESCON = A.FK_DESCON WHERE (TRIM(A.FONTE_STN) = '' OR A.FONTE_STN IS NULL)") +
                       filtroA + QStringLiteral(" ORDER BY 1, 2"),
                   {QStringLiteral("Detalhamentos de Contas Bancárias estão com a Fonte STN vazia!!! "),
                    QStringLiteral(
                        "Solução: Informe a Fonte STN para o Detalhamento da Conta através do cadastro de "
                        "Conta Bancária.")},
                   [](TFDQuery &q) {
                       return QStringLiteral("Conta n.º ") + Texto(q, QStringLiteral("CONTA")) +
                              QStringLiteral(" --- Entidade: ") + Texto(q, QStringLiteral("EMPRESA"));
                   });
        }

        // Independent of the block above. A detail is reported when either its own ISF or the
        // identifier of its chart account is P, but only if BALCO_QUVA begins with 3114 and its
        // BALCO_TCE is found in CONPLA_TCE. The filter is built for the alias DD because this
        // query has no table A.
        if (UF() != QLatin1String("MT") && UF() != QLatin1String("MG") && exercicio > 2022)
            listar(QStringLiteral(
                       "SELECT DD.CONTA, DD.CONTADNUM FROM DESCON_DETALHE DD INNER JOIN DESCON D ON "
                       "D.PK_DESCON = DD.FK_DESCON INNER JOIN CONPLA_TCE CT ON CT.BALCO = DD.BALCO_TCE AND "
                       "CT.DB = DD.DB WHERE ((DD.ISF = 'P') OR (CT.IDENTIFICADOR_SUP_FINAN = 'P')) AND "
                       "DD.BALCO_QUVA LIKE '3114%' ") +
                       FiltroDBParam(QStringLiteral("DD"), QStringLiteral("AND")) +
                       QStringLiteral(" ORDER BY DD.CONTA, DD.CONTADNUM"),
                   {QStringLiteral(
                        "ERRO: Existe Detalhamento de Aplicação Financeira (Conta Bancária) ou sua Conta "
                        "Contábil com \"Identificador Superávit Financeiro\" igual a \"P\" "),
                    QStringLiteral("A partir de 2023 não é mais permitido!")},
                   [](TFDQuery &q) {
                       return QStringLiteral("Conta Bancária n.º ") + Texto(q, QStringLiteral("CONTA")) +
                              QStringLiteral(" --- Detalhamento Número: ") +
                              Texto(q, QStringLiteral("CONTADNUM"));
                   });
        // A fill or listing added later has to stand before this line, otherwise it would run
        // outside the transaction.
        transacao.Commit();
    } catch (const std::exception &e) {
        // the scope has rolled back what it began
        const EZuvError *z = dynamic_cast<const EZuvError *>(&e);
        r << QStringLiteral(
                 "*** ERRO ao verificar as fontes e vínculos das fichas; nenhuma correção foi gravada: ") +
                 (z ? z->Message() : QString::fromUtf8(e.what())) + QStringLiteral(" ***");
    }
    return r;
}
