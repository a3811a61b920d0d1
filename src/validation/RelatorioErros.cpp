// The consistency report of the exercise: what the entity must correct before its accountability files
// can be trusted, and the one-off correction of commitments carried on extra-budget sheets.
#include "foundation/db/TransacaoEscopo.h"
#include "platform/ValueText.h"
#include "validation/VerificacoesCadastro.h"

#include <QHash>
#include <QScopeGuard>

namespace {

// Field names are plain ASCII, so Latin-1 is enough here; the accented report texts are built as
// UTF-8 or string literals.
QString Texto(TFDQuery &q, const char *campo) {
    return q.FieldByName(QString::fromLatin1(campo)).AsString();
}

Currency Valor(TFDQuery &q, const char *campo) {
    return q.FieldByName(QString::fromLatin1(campo)).AsCurrency();
}

// The same line opens and closes the urgent blocks, checks 1 and 10.
QString Banner() {
    return QStringLiteral("  ********************    URGENTE ***************************");
}

} // namespace

// Runs the checks in turn and returns their messages in that order, with blank entries as spacing.
// Most checks only read; check 11 may write to the database. A query that throws ends the report,
// since nothing here catches it.
QStringList TVerificacoesCadastro::VERIFICACOES_COM_ERRO() {
    // Runs on every way out, an exception included, so a failed check does not leave the
    // connections open. It is declared first so that it runs after the queries below are gone.
    const auto fecha = qScopeGuard([this] { FechaConexoes(); });
    QStringList r;
    const int exercicio = m_regras.Exercicio();
    // Bound by checks 3 and 4. Both days belong to the exercise, as the queries look for dates
    // before INICIO or after FIM.
    const QVariantMap datas{{QStringLiteral("INICIO"), QDate(exercicio, 1, 1)},
                            {QStringLiteral("FIM"), QDate(exercicio, 12, 31)}};
    TFDConnection &c = *m_conexao;

    // 1. Negative appropriation balances.
    {
        // The cast to two decimals comes before the comparison, so a residue such as -0.001
        // becomes 0.00 and is not reported. Extra-budget sheets are left out.
        auto q = Abrir(c, QStringLiteral("SELECT A.EMPRESA, A.FICHA, A.SATUA FROM DESDIS A WHERE "
                                         "CAST(SATUA AS NUMERIC(14,2))<0 AND (A.EXTRA = 'N') ") +
                              FiltroDBParam({}, QStringLiteral("AND")) + QStringLiteral(" ORDER BY A.FICHA"));
        if (!q->IsEmpty()) {
            r << Banner()
              << QStringLiteral("  As seguintes fichas de despesa estão com SALDOS DE DOTAÇÃO NEGATIVOS!!!")
              << QStringLiteral(
                     "  Providencie a correção da dotação através de decretos de suplementação ou com "
                     "anulação de empenhos!!!")
              << QStringLiteral(
                     "  Esse erro só ocorre em casos que o banco de dados esta com problemas estruturais e "
                     "com triggers de verificação de saldos desligadas ou com mal funcionamento!!!")
              << QStringLiteral(
                     "  O banco deve ser enviado ao suporte técnico ou Representação para correção e "
                     "inspeção para verificar possível correção do problema!!!")
              << QStringLiteral(
                     "  Após corrigir os saldos o script 8943 deve ser executado novamente até que o "
                     "banco possa ser enviado para correção !!!")
              << Banner();
            // Opening tests whether there is anything to list, then the heading goes out once and
            // the rows are walked from the first.
            for (q->First(); !q->Eof(); q->Next())
                r << QStringLiteral("Ficha n.º ") + Texto(*q, "FICHA") + QStringLiteral(" --- Entidade: ") +
                         Texto(*q, "EMPRESA") + QStringLiteral(" --SALDO DE DOTAÇÃO ") +
                         FormatCurr(QStringLiteral("#.0,00"), Valor(*q, "SATUA"));
        }
    }

    // 2. Commitment situation at the end of the exercise.
    {
        // The procedure is asked for the position on the last day of the exercise, not on the day
        // of the report.
        QVariantMap params{{QStringLiteral("DATA"), QDate(exercicio, 12, 31)}};
        QString empresa;
        // The condition and its value are added together, so the query never names a parameter
        // that was not supplied. A blank entity means all entities that the database filter lets
        // in.
        if (!m_empresa.trimmed().isEmpty()) {
            empresa = QStringLiteral(" AND DD.EMPRESA = :EMPRESA");
            params.insert(QStringLiteral("EMPRESA"), m_empresa.trimmed());
        }
        // One row per commitment, with nulls counted as 0 and the sums cast to two decimals.
        // Extra-budget sheets stay out, except those whose BALCO begins with 3211.
        auto q =
            Abrir(c,
                  QStringLiteral("SELECT CS.PKEMP, CS.NEMPG, CS.TPEM, DD.EMPRESA, "
                                 "CAST(SUM(COALESCE(CS.VADEM, 0)) AS NUMERIC(15,2)) AS VADEM, "
                                 "CAST(SUM(COALESCE(CS.VALIQ, 0)) AS NUMERIC(15,2)) AS VALIQ, "
                                 "CAST(SUM(COALESCE(CS.VAPAG, 0)) AS NUMERIC(15,2)) AS VAPAG "
                                 "FROM CALCULA_SITUACAO(:DATA) CS "
                                 "INNER JOIN DESDIS DD ON DD.FICHA = CS.FICHA AND DD.DB = CS.DB "
                                 "WHERE (DD.EXTRA = 'N' OR SUBSTRING(DD.BALCO FROM 1 FOR 4) = '3211') ") +
                      empresa + FiltroDBParam(QStringLiteral("DD"), QStringLiteral("AND")) +
                      QStringLiteral(" GROUP BY CS.PKEMP, CS.NEMPG, CS.TPEM, DD.EMPRESA ORDER BY CS.PKEMP"),
                  params);
        // Holds a commitment's committed, liquidated and paid totals and derives the balances from
        // them, so the test and the printed figure come from the same formula.
        struct TSituacao {
            QString empresa, nempg, tpem;
            Currency vadem, valiq, vapag;
            Currency APagar() const { return vadem - vapag; }
            Currency AProcessar() const { return valiq - vapag; }
            Currency ALiquidar() const { return vadem - valiq; }
            // The committed amount cancels out: this is valiq - vapag, the same figure as
            // AProcessar.
            Currency Processado() const { return (vadem - vapag) - (vadem - valiq); }
            // Here the paid amount cancels out and vadem - valiq remains, the same figure as
            // ALiquidar.
            Currency NProcessado() const { return (vadem - vapag) - (valiq - vapag); }
        };
        // The rows are read once and sorted into three lists, because each list is printed under a
        // heading of its own. One commitment may be in more than one.
        QList<TSituacao> apagar, aprocessar, aliquidar;
        const Currency zero;
        for (q->First(); !q->Eof(); q->Next()) {
            const TSituacao s{Texto(*q, "EMPRESA"), Texto(*q, "NEMPG"), Texto(*q, "TPEM"),
                              Valor(*q, "VADEM"),   Valor(*q, "VALIQ"), Valor(*q, "VAPAG")};
            // With 100 committed, 80 liquidated and 90 paid, 10 remains to pay, but the processed
            // part is -10, so the commitment is listed here and again in the next list. With 100,
            // 120 and 90 the unprocessed part is -20, and it is listed here and in the third.
            if (s.APagar() < zero || s.Processado() < zero || s.NProcessado() < zero)
                apagar << s;
            if (s.AProcessar() < zero)
                aprocessar << s;
            if (s.ALiquidar() < zero)
                aliquidar << s;
        }
        const QString fmt = QStringLiteral("#,##0.00");
        // The heading depends on the list, so a clean group leaves no trace in the report.
        if (!apagar.isEmpty())
            r << QStringLiteral(
                "Inconsistência encontrada com o valor a pagar dos seguintes empenhos! Tire a "
                "situação do empenho e verifique a possível solução!");
        for (const TSituacao &s : apagar)
            r << QStringLiteral("EMPENHO:") + s.nempg + QStringLiteral(" A PAGAR:") +
                     FormatCurr(fmt, s.APagar()) + QStringLiteral(" A PAGAR PROCESSADO:") +
                     FormatCurr(fmt, s.Processado()) + QStringLiteral(" A PAGAR NÃO PROCESSADO: ") +
                     FormatCurr(fmt, s.NProcessado());
        if (!aprocessar.isEmpty())
            r << QStringLiteral(
                "Inconsistência encontrada com o valor a pagar processado dos seguintes empenhos! "
                "Tire a situação do empenho e verifique a possível solução!");
        // Prints Processado although the list was chosen by AProcessar; the two are equal.
        for (const TSituacao &s : aprocessar)
            r << QStringLiteral("ENTIDADE:") + s.empresa + QStringLiteral("->   EMPENHO:") + s.nempg +
                     QStringLiteral("     VALOR A PAGAR PROCESSADO ESTÁ NEGATIVO:") +
                     FormatCurr(fmt, s.Processado());
        if (!aliquidar.isEmpty())
            r << QStringLiteral(
                "Inconsistência encontrada com o valor Liquidado maior que o empenhado dos seguintes "
                "empenhos! Tire a situação do empenho e verifique a possível solução!");
        // The carriage returns keep one commitment as a single entry of the list that shows on
        // several lines. Code that counts entries must not take them for lines.
        const QChar cr(13);
        // The number is padded to six digits, so "123" is shown as "000123". One that cannot be
        // read as a number is shown as zeros instead of stopping the report.
        for (const TSituacao &s : aliquidar)
            r << QStringLiteral("ENTIDADE:") + s.empresa + QStringLiteral("->   EMPENHO:") +
                     FormatFloat(QStringLiteral("000000"), StrToIntDef(s.nempg, 0)) + QLatin1Char('/') +
                     s.tpem + cr + QStringLiteral("     EMPENHADO:") + FormatCurr(fmt, s.vadem) + cr +
                     QStringLiteral("     LIQUIDADO:") + FormatCurr(fmt, s.valiq) + cr + cr;
    }

    // 3. Revenues outside the exercise.
    {
        // Unlike the commitments below, revenues are not limited by the kind of sheet, and there
        // is no heading because each line carries its own advice.
        auto q = Abrir(
            c,
            QStringLiteral("SELECT NLANC, FICHA, DTLAN FROM RECEIT WHERE (DTLAN < :INICIO OR DTLAN > :FIM)") +
                FiltroDBParam({}, QStringLiteral("AND")) + QStringLiteral(" ORDER BY NLANC"),
            datas);
        for (q->First(); !q->Eof(); q->Next())
            r << QStringLiteral("Receita Numero ") + Texto(*q, "NLANC") + QStringLiteral(" no dia ") +
                     DateToStr(q->FieldByName(QStringLiteral("DTLAN")).AsDateTime().date()) +
                     QStringLiteral(
                         "! Não podem haver receitas efetuadas fora do exercício! Altere a data ou zere a "
                         "receita!");
    }

    // 4. Commitments outside the exercise.
    {
        // The join to DESDIS serves to keep budget sheets alone and to apply the database filter;
        // the columns shown come from DESPES.
        auto q = Abrir(
            c,
            QStringLiteral("SELECT DESPES.NEMPG,despes.TPEM,despes.DATAE,despes.VADEM FROM DESPES INNER JOIN "
                           "DESDIS ON DESDIS.FICHA=DESPES.FICHA AND DESDIS.DB=DESPES.DB WHERE EXTRA='N' AND "
                           "(DATAE< :INICIO OR DATAE> :FIM) ") +
                FiltroDBParam(QStringLiteral("DESDIS"), QStringLiteral("AND")) +
                QStringLiteral(" ORDER BY DESPES.NEMPG"),
            datas);
        if (!q->IsEmpty()) {
            // The blank entries before and after set this block apart from the revenue lines,
            // which have none.
            r << QString() << QStringLiteral("ERRO:EXISTEM EMPENHOS COM DATA FORA DO EXERCÍCIO!")
              << QStringLiteral(
                     "SOLUÇÃO: Altere a data dos empenhos abaixo para o data correta ou zere o valor do "
                     "empenho!");
            for (q->First(); !q->Eof(); q->Next())
                r << QStringLiteral("Empenho Numero ") + Texto(*q, "NEMPG") + QLatin1Char('-') +
                         Texto(*q, "TPEM") + QStringLiteral(" no valor de ") +
                         FormatCurr(QStringLiteral("#,0.00"), Valor(*q, "VADEM")) + QStringLiteral(" !");
            r << QString();
        }
    }

    // 5. Separator.
    if (!r.isEmpty())
        r << QString() << QString() << QString();

    // 6. Budget sheets with extra-budget commitments.
    {
        // Looks for a contradiction between the two sides: the sheet is a budget one (extra 'N')
        // while the commitment has the type 'EX'. Sheet and commitment are joined by number and DB
        // together.
        auto q = Abrir(
            c, QStringLiteral("select a.nempg, b.empresa from despes a inner join desdis b on b.ficha = "
                              "a.ficha and b.db=a.db where b.extra ='N' and a.tpem = 'EX' ") +
                   FiltroDBParam(QStringLiteral("b"), QStringLiteral("AND")) +
                   QStringLiteral(" order by b.ficha, a.nempg"));
        if (!q->IsEmpty())
            r << QStringLiteral(
                     "Os seguintes empenhos estão classificadas com fichas Orçamentárias e com o Tipo do "
                     "Empenho Extra-Orçamentário!!! ")
              << QStringLiteral("Entre na tela de empenho e efetue a alteração ou reincorpore!!! ");
        for (q->First(); !q->Eof(); q->Next())
            r << QStringLiteral("Empenho n.º ") + Texto(*q, "NEMPG") + QStringLiteral(" - Entidade: ") +
                     Texto(*q, "EMPRESA");
    }

    // 7. Paid payment orders without commitments.
    {
        // An order counts as paid when comp is 'S', and as lacking commitments when subord has no
        // row for it in the same DB. The link goes by ordpg, while the message shows ordpgseq. The
        // database filter stands between two conditions, so it must begin with AND.
        auto q = Abrir(
            c, QStringLiteral("select a.ordpgseq, a.empresa from ordpag a where a.comp = 'S' ") +
                   FiltroDBParam(QStringLiteral("a"), QStringLiteral("AND")) +
                   QStringLiteral(" and not exists (select b.ordpg from subord b where b.ordpg = a.ordpg "
                                  "and b.db=a.db) order by a.ordpg, a.ordpgseq"));
        if (!q->IsEmpty())
            r << QStringLiteral("As seguintes Ordens de Pagamento estão pagas e não constam os empenhos!!! ")
              << QStringLiteral("Entre na Ordem de Pagamento (tecla F10) e efetue a correção!!! ");
        for (q->First(); !q->Eof(); q->Next())
            r << QStringLiteral("Ordem de Pagamento n.º ") + Texto(*q, "ORDPGSEQ") +
                     QStringLiteral(" - Entidade: ") + Texto(*q, "EMPRESA");
    }

    // 8. Variation control of revenue sheets.
    if (PCASP() == QLatin1String("S")) {
        // Compares the control in the accounts sheet (RECDIS) with that in the budget sheet
        // (RECORC). A null counts as '0', so null against '0' is no difference. RECTAB gives no
        // column; its join leaves out sheets whose revenue code is not found there. The code
        // printed is the one of the budget sheet.
        auto q = Abrir(
            c, QStringLiteral("SELECT A.FICHA, B.CODRE, a.empresa FROM RECDIS A INNER JOIN RECORC B ON "
                              "B.FICHA = A.FICHA and  B.DB=A.DB INNER JOIN RECTAB C ON C.CODRE = A.CODRE AND "
                              "C.DB=A.DB WHERE COALESCE(A.CONTR_VARIACAO,'0') <> "
                              "COALESCE(B.CONTR_VARIACAO,'0') ") +
                   FiltroDBParam(QStringLiteral("A"), QStringLiteral("AND")) +
                   QStringLiteral(" ORDER BY A.FICHA"));
        if (!q->IsEmpty())
            r << QStringLiteral(
                "As seguintes Fichas de Receita estão com o Controle de Variação divergente do "
                "Orçamento com o Contas!!! ");
        for (q->First(); !q->Eof(); q->Next())
            r << QStringLiteral("Ficha n.º ") + Texto(*q, "FICHA") + QLatin1Char('-') + Texto(*q, "CODRE") +
                     QStringLiteral(" --- Entidade: ") + Texto(*q, "EMPRESA");
    }

    // 9. Excluded economic categories.
    if (UF() == QLatin1String("SP") && Mexer() == QLatin1String("2020")) {
        // The entity is filtered on DESDIS, alias C, because the entity column is taken from the
        // sheet and not from the commitment. As in check 2, condition and value are added
        // together.
        QVariantMap params;
        QString empresa;
        if (!m_empresa.trimmed().isEmpty()) {
            empresa = QStringLiteral(" AND C.EMPRESA = :EMPRESA");
            params.insert(QStringLiteral("EMPRESA"), m_empresa.trimmed());
        }
        // The category is matched by its five parts and the DB, not by the CATEC text that the
        // message shows. A null EXCLUIDO counts as not excluded.
        auto q = Abrir(
            c,
            QStringLiteral("SELECT A.NEMPG, A.FICHA, A.CATEC FROM DESPES A INNER JOIN TABCATEC B ON "
                           "B.CATEGORIA = A.CATEGORIA AND B.GRUPO = A.GRUPO AND B.MODALIDADE = A.MODALIDADE "
                           "AND B.ELEMENTO = A.ELEMENTO AND B.DESDOBRO = A.DESDOBRO AND A.DB=B.DB INNER JOIN "
                           "DESDIS C ON C.FICHA = A.FICHA AND C.DB=A.DB WHERE COALESCE(B.EXCLUIDO,'N') = "
                           "'S' ") +
                empresa + FiltroDBParam(QStringLiteral("A"), QStringLiteral("AND")) +
                QStringLiteral(" ORDER BY A.NEMPG "),
            params);
        if (!q->IsEmpty())
            r << QStringLiteral(
                "Os Empenhos abaixo estão com Categoria Econômica inválida para o AUDESP!!! ");
        for (q->First(); !q->Eof(); q->Next())
            r << QStringLiteral("Empenho n.º ") + Texto(*q, "NEMPG") + QStringLiteral("- Ficha: ") +
                     Texto(*q, "FICHA") + QStringLiteral(" --- Categoria: ") + Texto(*q, "CATEC");
    }

    // 10. Retentions missing from instalments.
    {
        // The left join with the null test keeps instalments that have a discount amount but no
        // row at all in descsub; an instalment with some rows is not checked for its total.
        // Entities marked as incorporated are skipped, and a null mark counts as not incorporated.
        // The alias parcela separates the instalment number from the liquidation number, as both
        // columns are called numsub.
        auto q = Abrir(
            c, QStringLiteral("select desdis.empresa, despes.nempg, despes.tpem, viewliq.numsub, "
                              "dessub.numsub parcela, dessub.desco from dessub inner join viewliq on "
                              "viewliq.pk_viewliq=dessub.fk_viewliq inner join despes on "
                              "despes.pk_despes=viewliq.fk_despes inner join desdis on "
                              "desdis.pk_desdis=despes.fk_desdis inner join tabempresa E on E.empresa = "
                              "DESDIS.empresa left join descsub on dessub.pk_dessub=descsub.fk_dessub where "
                              "dessub.desco>0 and descsub.fk_dessub is null and "
                              "coalesce(E.Incorporado,'')<>'S' ") +
                   FiltroDBParam(QStringLiteral("dessub"), QStringLiteral("AND")) +
                   QStringLiteral(" order by 1,2 "));
        if (!q->IsEmpty()) {
            // The spacing is added only when something stands above, so the report does not start
            // with a blank entry.
            if (!r.isEmpty())
                r << QString();
            r << Banner()
              << QStringLiteral(
                     "      As Liquidações e Parcelas listadas abaixo apresentam divergências nas retenções ")
              << QStringLiteral(
                     "  a princípio informadas na liquidação e que NÃO foram transportadas para a Parcela. ")
              << QStringLiteral(
                     "  Favor revisar as mesmas e fazer os ajustes na(s) Parcela(s) incluindo a(s) "
                     "retenção(ões) ")
              << QStringLiteral(
                     "  necessária(s). Essa divergência afeta a Ordem de Pagamento, Baixa Empenho e Borderô "
                     "também.");
            // Each arg call fills the lowest markers still open, so the calls must follow the
            // order %1 to %6. Entity 1, type "EX", commitment 123, liquidation 1 and instalment 2
            // give "Entidade: 1 Liquidação EX 123/1 Parc. 2".
            for (q->First(); !q->Eof(); q->Next())
                r << QStringLiteral(
                         "  - Entidade: %1 Liquidação %2 %3/%4 Parc. %5, valor descontos não encontrados "
                         "na parcela R$ %6 ")
                         .arg(q->FieldByName(QStringLiteral("EMPRESA")).AsInteger())
                         .arg(Texto(*q, "TPEM"), Texto(*q, "NEMPG"))
                         .arg(q->FieldByName(QStringLiteral("NUMSUB")).AsInteger())
                         .arg(q->FieldByName(QStringLiteral("PARCELA")).AsInteger())
                         .arg(FormatCurr(QStringLiteral("0.00"), Valor(*q, "DESCO")));
            r << Banner();
        }
    }

    // 11. Correction of commitments carried on extra sheets; a correction that failed is undone and
    // tried again by a later report. The validator outlives a report, so the state is the one stored
    // now: a correction done by an earlier report (of this validator or of another desk) is never
    // made again, and its "C" is never cleared.
    if (exercicio >= 2012) {
        // Reads the stored state straight from the table into m_corrExtra, which
        // CorrigeEmpenhosExtras does not update. ParamsDB() is handed over here because the query
        // does not go through Abrir.
        m_conexao->ForEachRow(QStringLiteral("SELECT CORR_EXTRA FROM CADCLI ") + FiltroDBParam({}, "WHERE"),
                              ParamsDB(), [](const QList<TDbColumn> &) {},
                              [&, primeira = true](QVector<QVariant> &linha) mutable {
                                  // The first row decides and later ones are ignored. If there is
                                  // no row, m_corrExtra keeps the value it had.
                                  if (primeira)
                                      m_corrExtra = linha[0].toString().trimmed();
                                  primeira = false;
                              });
        // The order matters: with the state "C" the correction is not called at all. Any other
        // state, a leftover "V" included, leads to a new try. A failure becomes one line of the
        // report and the checks go on.
        if (CORR_EXTRA() != QLatin1String("C") && !CorrigeEmpenhosExtras())
            r << QStringLiteral("*** ERRO ao efetuar a conferência dos empenhos extras ***");
    }

    // 12. Sources differing between the accounts and budget modules.
    if (UF() == QLatin1String("RR") && exercicio > 2017) {
        // Pairs a column compared in both modules with the words that name it in the message.
        struct TCampo {
            const char *coluna, *rotulo;
        };
        // This order fixes both the flag columns of the query and the wording of the lines. TIPO,
        // FICHA and the six flags make the eight columns of the ORDER BY below, so a field added
        // here needs a ninth there.
        static const TCampo campos[] = {
            {"FONINDUSO", " \"Identificador de Uso\" da Fonte de Recurso (IDUSO),"},
            {"FONCODIGO", " \"Código\" da Fonte de Recurso,"},
            {"FONGRUPO", " \"Grupo\" da Fonte de Recurso,"},
            {"FONRO", " \"Detalhamento\" da Fonte de Recurso (FONRO),"},
            {"VINGRUPO", " \"Grupo\" do Código de Aplicação,"},
            {"VINCODIGO", " \"Código\" do Código de Aplicação."},
        };
        // Writes one half of the union: the sheets of one kind that differ between accounts (A)
        // and budget (B), with a flag 'S' or 'N' for each field. Both halves must have the same
        // columns in the same order, which is why one function builds them.
        auto selecao = [&](const char *tipo, const char *ficha, const char *orcamento) {
            QString flags, algum;
            for (const TCampo &f : campos) {
                const QString col = QString::fromLatin1(f.coluna);
                // Stands in for null in the comparison, so null on both sides is no difference.
                // FONRO takes -1 and the others an empty string, which means that null against an
                // empty string is no difference either.
                const QString vazio =
                    col == QLatin1String("FONRO") ? QStringLiteral("-1") : QStringLiteral("''");
                // Passing both texts in one call fills the markers in a single pass, and %1 is
                // replaced in both places.
                const QString difere =
                    QStringLiteral("COALESCE(A.%1, %2) <> COALESCE(B.%1, %2)").arg(col, vazio);
                flags +=
                    QStringLiteral(", CASE WHEN %1 THEN 'S' ELSE 'N' END AS %2_DIFERENTE").arg(difere, col);
                // The same conditions joined by OR form the WHERE, so a returned row has at least
                // one flag 'S' and its line is never left without a label.
                algum += (algum.isEmpty() ? QString() : QStringLiteral(" OR ")) + difere;
            }
            // Both kinds, "RECEITA" and "DESPESA", have seven letters and fit the cast, which
            // gives the two halves of the union the same type.
            return QStringLiteral("SELECT CAST('%1' AS VARCHAR(7)) AS TIPO, A.FICHA")
                       .arg(QString::fromLatin1(tipo)) +
                   flags +
                   QStringLiteral(" FROM %1 A INNER JOIN %2 B ON B.FICHA = A.FICHA AND B.DB = A.DB WHERE (")
                       .arg(QString::fromLatin1(ficha), QString::fromLatin1(orcamento)) +
                   algum + QStringLiteral(")") + FiltroDBParam(QStringLiteral("A"), QStringLiteral("AND"));
        };
        // The budget module keeps no key on its sheets: a sheet with two rows there that differ from it
        // the same way is one line (the union removes the duplicate), in the order of all its columns.
        auto q = Abrir(c, selecao("RECEITA", "RECDIS", "RECORC") + QStringLiteral(" UNION ") +
                              selecao("DESPESA", "DESDIS", "DESORC") +
                              QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7, 8"));
        // Expense sheets are reported before revenue sheets because of this order, whatever the
        // order of the query.
        const std::pair<const char *, const char *> partes[] = {
            {"DESPESA",
             "As seguintes Fichas da Despesa estão com informações divergentes no vazadu zorodi e no "
             "módulo orçamento:"},
            {"RECEITA",
             "As seguintes Fichas da Receita estão com informações divergentes no vazadu zorodi e no "
             "módulo orçamento:"},
        };
        for (const auto &[tipo, cabecalho] : partes) {
            bool primeiro = true;
            // The same result is walked once for each kind, going back to the first row, and rows
            // of the other kind are skipped.
            for (q->First(); !q->Eof(); q->Next()) {
                if (Texto(*q, "TIPO").trimmed() != QLatin1String(tipo))
                    continue;
                // The heading waits for the first matching row, so a kind without differences gets
                // neither heading nor blank line.
                if (primeiro) {
                    if (!r.isEmpty())
                        r << QString();
                    r << QString::fromUtf8(cabecalho);
                    primeiro = false;
                }
                QString linha = QStringLiteral("Ficha ") + Texto(*q, "FICHA") + QLatin1Char(':');
                for (const TCampo &f : campos)
                    if (q->FieldByName(QString::fromLatin1(f.coluna) + QStringLiteral("_DIFERENTE"))
                            .AsString()
                            .trimmed() == QLatin1String("S"))
                        linha += QString::fromUtf8(f.rotulo);
                // The labels end in a comma, except the last one, which has a full stop. If
                // FONCODIGO alone differs, the line ends in "Recurso," and the comma becomes a
                // full stop.
                if (linha.endsWith(QLatin1Char(',')))
                    linha.back() = QLatin1Char('.');
                r << linha;
            }
        }
    }
    // An empty list means that none of the checks that ran had something to report.
    return r;
}

// Moves commitments brought from the previous exercise to the sheet that follows their old extra
// sheet. It maps old commitment to old sheet, old sheet to new sheet, and then updates DESPES
// through both maps. It returns true also when there was nothing to do, and false when a database
// step failed. CORR_EXTRA is 'V' during the work, 'C' once changes are committed and null
// otherwise.
bool TVerificacoesCadastro::CorrigeEmpenhosExtras() {
    TFDConnection &c = *m_conexao;
    // The filter begins with AND, so statements that append it need a WHERE condition of their
    // own, and they must be given db as parameters.
    const QString estado = FiltroDBParam({}, QStringLiteral("AND"));
    const QVariantMap db = ParamsDB();
    // Clears any state, "C" included. It is the caller that rules out "C" beforehand, so this
    // method must not be called without that test.
    auto limpaEstado = [&] {
        c.ExecSQL(QStringLiteral("UPDATE CADCLI SET CORR_EXTRA = NULL WHERE CORR_EXTRA IS NOT NULL") + estado,
                  db);
    };

    // The previous exercise's database: every occurrence of the year in the path.
    const int exercicio = m_regras.Exercicio();
    const QString atual = TextoDataBase(c.Params());
    // The copy is needed because replace changes the string in place and the original path is
    // compared below. For 2022, "/dados/2022/base2022" becomes "/dados/2021/base2021".
    const QString caminho = QString(atual).replace(Mexer(), QString::number(exercicio - 1));
    TFDConnection &ant = *m_conexaoAnt;
    // A path that does not hold the exercise names this same database, whose own commitments would
    // be taken for the previous exercise's: then, as when it cannot be opened, there is no previous
    // exercise.
    bool anterior = caminho != atual;
    if (anterior) {
        try {
            // The connection may still be open from earlier use, so it is closed before its
            // parameters are changed.
            ant.Close();
            TFDConnection::ParseDatabaseString(caminho, ant.Params());
            ant.Open();
            // Has to follow Open, as it runs on the new connection. If it fails, the previous
            // exercise counts as not available, just as when the opening fails.
            ant.ExecSQL(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('_DB', :VALOR)"),
                        {{QStringLiteral("VALOR"), QString::number(m_fdb)}});
        } catch (const std::exception &) {
            anterior = false;
        }
    }
    if (!anterior) {
        // Without the previous exercise there is nothing to correct; that is no error.
        try {
            // Closed here too, because the opening may have worked and the step after it failed;
            // the guard further down is not yet in place. The state becomes null, so a later
            // report looks for the previous exercise again.
            ant.Close();
            limpaEstado();
            return true;
        } catch (const std::exception &) {
            return false;
        }
    }
    // Exceptions are swallowed because the guard runs in a destructor, where one that escaped
    // would end the program. It is declared before the work begins, so the query on this
    // connection is gone by the time it closes.
    const auto fechaAnt = qScopeGuard([&] {
        try {
            ant.Close();
        } catch (...) {
        }
    });

    try {
        TTransacaoEscopo transacao(c);
        // The mark is set inside the transaction, so a rollback removes it together with the sheet
        // changes.
        c.ExecSQL(QStringLiteral("UPDATE CADCLI SET CORR_EXTRA = 'V' WHERE COALESCE(CORR_EXTRA, '') <> 'V'") +
                      estado,
                  db);
        // Extra sheets are numbered per entity, so an old extra sheet is its entity and its number.
        auto chave = [](TFDQuery &q, const char *extra) {
            // The slash keeps entity and number apart: entity 1 with sheet 23 is "1/23" and entity
            // 12 with sheet 3 is "12/3", which would otherwise both be "123". Both maps must use
            // this same key.
            return Texto(q, "EMPRESA").trimmed() + QLatin1Char('/') + Texto(q, extra).trimmed();
        };
        // Open commitments of the old extra sheets: commitment -> old extra sheet.
        QHash<QString, QString> extraAnterior;
        {
            // Open means that the amount less what was paid and annulled is not zero: 100.00 with
            // 60.00 paid and 40.00 annulled is left out. The casts keep fractions of a cent from
            // counting as a balance. Sheets whose BALCO begins with 3237 or 3211 are not
            // corrected.
            auto q = Abrir(
                ant, QStringLiteral(
                         "select a.pkemp, b.empresa, c.extra as ficha from despes a inner join desdis b on "
                         "b.ficha = a.ficha and b.db=a.db inner join extra c on c.extra = "
                         "b.ficha_extra and c.empresa=b.empresa and c.db=b.db where b.extra = "
                         "'S' and substring(b.balco from 1 for 4) not in ('3237', '3211') and "
                         "a.vadem > 0 and cast(a.vadem as numeric(14,2)) - (cast(a.vapag as "
                         "numeric(14,2)) + cast(a.anula as numeric(14,2))) <> 0 ") +
                         FiltroDBParam(QStringLiteral("b"), QStringLiteral("AND")) +
                         QStringLiteral(" order by a.pkemp "));
            for (q->First(); !q->Eof(); q->Next())
                extraAnterior.insert(Texto(*q, "PKEMP").trimmed(), chave(*q, "FICHA"));
        }
        // Old extra sheet -> the new sheet of the same entity linked to its successor.
        QHash<QString, QString> fichaNova;
        {
            // Read from the current database. The filter supplies the word "where" itself, as the
            // query has no other condition. The order by sheet decides which one is kept below.
            auto q = Abrir(
                c, QStringLiteral(
                       "select a.ficha, a.empresa, b.extra_ant from desdis a inner join extra b on b.extra "
                       "= a.ficha_extra and b.empresa=a.empresa and a.db=b.db ") +
                       FiltroDBParam(QStringLiteral("a"), QStringLiteral("where")) +
                       QStringLiteral(" order by a.ficha"));
            for (q->First(); !q->Eof(); q->Next()) {
                // An extra sheet without a predecessor has nothing to be matched with; a blank
                // number would otherwise make a key shared by all such sheets of the entity.
                if (Texto(*q, "EXTRA_ANT").trimmed().isEmpty())
                    continue;
                const QString antiga = chave(*q, "EXTRA_ANT");
                // If several sheets lead back to the same old one, the first is kept, which is the
                // lowest by the order of the query.
                if (!fichaNova.contains(antiga))
                    fichaNova.insert(antiga, Texto(*q, "FICHA").trimmed());
            }
        }
        int alterados = 0;
        // PKEMPE holds the key that the commitment had in the previous exercise, so those without
        // it cannot be followed back and are left out.
        auto q = Abrir(
            c,
            QStringLiteral("SELECT PK_DESPES, PKEMP, PKEMPE, FICHA FROM DESPES WHERE PKEMPE IS NOT NULL ") +
                FiltroDBParam({}, QStringLiteral("AND")) + QStringLiteral(" ORDER BY PKEMP"));
        for (q->First(); !q->Eof(); q->Next()) {
            // Suppose PKEMPE is 500: the first map gives "1/7", and the second gives sheet "321"
            // for "1/7". A commitment now on sheet 310 is moved to 321. A commitment missing from
            // the first map was closed or not on an extra sheet, and stays where it is.
            const auto extra = extraAnterior.constFind(Texto(*q, "PKEMPE").trimmed());
            if (extra == extraAnterior.cend())
                continue;
            const auto nova = fichaNova.constFind(*extra);
            // Without a successor sheet nothing is changed, and a commitment already on the right
            // sheet is not counted. That makes a repeated run harmless.
            if (nova == fichaNova.cend() ||
                StrToIntDef(*nova, 0) == q->FieldByName(QStringLiteral("FICHA")).AsInteger())
                continue;
            // The update goes by the primary key alone, as the row was already chosen by the
            // filtered query.
            c.ExecSQL(QStringLiteral("UPDATE DESPES SET FICHA = :FICHA WHERE PK_DESPES = :PK"),
                      {{QStringLiteral("FICHA"), StrToInt(*nova)},
                       {QStringLiteral("PK"), q->FieldByName(QStringLiteral("PK_DESPES")).AsString()}});
            ++alterados;
        }
        // With no change made, the 'V' is undone first and the state is cleared afterwards,
        // outside the transaction. It does not become 'C', so the next report checks again.
        if (alterados == 0) {
            transacao.Rollback();
            limpaEstado();
            return true;
        }
        // Set in the same transaction as the new sheets, so the state 'C' and the corrected
        // commitments are stored together or not at all.
        c.ExecSQL(QStringLiteral("UPDATE CADCLI SET CORR_EXTRA = 'C' WHERE COALESCE(CORR_EXTRA, '') <> 'C'") +
                      estado,
                  db);
        transacao.Commit();
        return true;
    } catch (const std::exception &) {
        // the scope has rolled back what it began
        try {
            // A failure to clear the state is ignored, since false is returned in either case and
            // the report then shows the error line.
            limpaEstado();
        } catch (const std::exception &) {
        }
        return false;
    }
}
