// Planning files LDO (budget-guidelines law, fiscal targets, bimonthly schedule) and LOC (budget law
// and its authorisation percentages).
#include "generation/writers/LoaComum.h"

#include "foundation/utils/Rotinas.h"

namespace {

// The guidelines law that carries the targets and is in force.
const QString kLeiMetas =
    QStringLiteral("A.TIPOLEI = 'LDO' AND A.LEIMETALDO = 'S' AND A.LEIVIGMETALDO = 'S'");

// A closed or empty dataset counts as zero, so a missing row raises the same messages as a missing
// value. Rounding comes first: 0.004 becomes 0.00 and is zero, 0.005 or more is judged by what
// Round(2) makes of it.
bool ZeroEmDuasCasas(TClientDataSet *ds, const char *campo) {
    return ds->Active() && !ds->IsEmpty()
               ? ds->FieldByName(QLatin1String(campo)).AsCurrency().Round(2).IsZero()
               : true;
}

// Lets a record be built when the query brought no row: the field goes in as an empty text and the
// record keeps its place in the file.
QString ValorOuVazio(TClientDataSet *ds, const char *campo) {
    return ds->Active() && !ds->IsEmpty() ? Campo(ds, campo) : QString();
}

} // namespace

void GeraLoaLDO(TDmArqsBase &g) {
    GeraLoaLDO(g, TOpcoesLoa());
}

// Writes four records in a fixed order: "10" and "11" from the guidelines law, "20" from its
// targets and "21" from the bimonthly schedule. Messages do not stop the writing here, so a
// missing law or target still leaves its record in the file. CdsSql, CdsSql2 and CdsSql3 hold the
// law, the targets and the schedule, one query each.
void GeraLoaLDO(TDmArqsBase &g, const TOpcoesLoa &o) {
    const QString nome = NomeArquivoLoa(g, o, QStringLiteral("LDO"));
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        // The guidelines law: of the budget laws' register, or of the plan register before 2026.
        g.AbreConsulta(
            o.PlanoAnterior
                ? QStringLiteral("SELECT A.LEI, A.DTLEI, A.TIPOPUB, A.VEICPUBL, A.DTPUBL "
                                 "FROM PPA_CADASTRO A WHERE A.TIPO_LANC = 'NV' AND A.MODULO = 'LDO'")
                : QStringLiteral("SELECT A.LEI, A.DTLEI, A.TIPOPUB, A.VEICPUBL, A.DTPUB AS DTPUBL "
                                 "FROM AUTORCAM A WHERE A.TIPOLEI = 'LDO'"));
        TFDQuery *q = g.CdsSql;
        const QString sol1 =
            QStringLiteral("Entre no \"Módulo PPA e clique no menu LDO > 02 - Lei LDO\" e informe");
        const QString sol2 =
            QStringLiteral("Entre no \"Módulo PPA e clique no menu PPA > 02 - Lei LDO\" e informe");
        // Fixes what the law's messages share: type "E", the current file and the sequence as it
        // stands at the call. The texts go through fromUtf8 because they carry accents; the codes
        // are plain ASCII.
        auto loga = [&](const char *codigo, const char *descricao, const char *problema, const QString &sol) {
            g.GravaLog(QLatin1String(codigo), QString::fromUtf8(descricao), QStringLiteral("E"), g.Arq,
                       QString::fromUtf8(problema), sol, g.Seq);
        };
        // With no row there is no field to test, so this one message replaces the field by field
        // checks below.
        if (q->IsEmpty()) {
            loga("L.0020", "Lei da LDO inválida", "A Lei da LDO não foi informada", sol1);
        } else {
            q->First();
            if (Campo(q, "LEI").isEmpty())
                loga("L.0021", "Lei da LDO inválida", "A Lei da LDO não foi informada", sol2);
            if (Campo(q, "DTLEI").isEmpty())
                loga("L.0022", "Data da Lei da LDO inválida", "A Data da Lei da LDO não foi informada", sol1);
            if (Campo(q, "TIPOPUB").isEmpty())
                loga("L.0023", "Tipo de Publicação da Lei da LDO inválido",
                     "O Tipo de Publicação da Lei da LDO não foi informado", sol2);
            if (Campo(q, "VEICPUBL").isEmpty())
                loga("L.0024", "Veículo de Publicação da Lei da LDO inválido",
                     "O Veículo de Publicação da Lei da LDO não foi informado", sol1);
            if (Campo(q, "DTPUBL").isEmpty())
                loga("L.0025", "Data da Lei de Publicação da Lei da LDO inválida",
                     "A Data da Lei de Publicação da Lei da LDO não foi informada",
                     QStringLiteral("Entre no \"Módulo PPA e clique no menu PPA > 02 - \"Lei LDO e informe"));
            // Counts characters, not digits: "1234" passes, while "12345" and "12/24" are both
            // reported. An empty number passes here, having been reported as L.0021.
            if (Campo(q, "LEI").size() > 4)
                loga("L.0026", "Lei da LDO inválida", "O número da lei deve possuir apenas 4 digitos",
                     QStringLiteral(
                         "Entre no \"Módulo PPA e clique no menu LDO > 02 - \"Lei LDO\" e informe"));
        }
        // Guards the direct read of DTLEI, which has no current row to read from in an empty
        // query. It also holds back LeiNaoInteiraInterrompe, so that option only counts when there
        // is a law to judge.
        const bool temLei = !q->IsEmpty();
        // Every record of this file adds up to 318 positions; here 2 + 6 + 8 + 296 + 6. A field
        // whose width changes must be made up for in the blank filler.
        TRegistroFixo(g)
            .Anexa("N", "10", 2)
            .Anexa("N",
                   NumeroLeiCampo(g, temLei ? Campo(q, "LEI") : QString(),
                                  AnoLei(temLei ? q->FieldByName("DTLEI").AsDate() : QDate()),
                                  QStringLiteral("lei"), o.LeiComoInteiro, temLei && o.LeiNaoInteiraInterrompe),
                   6, "lei")
            .Anexa("DSBARRA", ValorOuVazio(q, "DTLEI"), 8, "DTLEI")
            .Anexa("S", QString(), 296)
            .Anexa("N", QString::number(g.Seq), 6, "sequencial")
            .Grava();
        // The publication place takes the 300 positions that are mostly filler elsewhere: 2 + 2 +
        // 300 + 8 + 6 = 318.
        TRegistroFixo(g)
            .Anexa("N", "11", 2)
            .Anexa("N", ValorOuVazio(q, "TIPOPUB"), 2, "TIPOPUB")
            .Anexa("S", ValorOuVazio(q, "VEICPUBL"), 300)
            .Anexa("DSBARRA", ValorOuVazio(q, "DTPUBL"), 8, "DTPUBL")
            .Anexa("N", QString::number(g.Seq), 6, "sequencial")
            .Grava();

        // Fiscal targets: the current value of each target code of the law (before 2026 the targets
        // carry no law: one row over the client record, the targets of its database).
        auto meta = [&o](int cod) {
            // The COALESCE stands outside the subselect, so it gives 0 both when the law has no
            // row for the code and when that row's value is null. The text names the alias C or A,
            // which the query around it has to supply under the same option.
            return QStringLiteral(
                       "CAST(COALESCE((SELECT FIRST 1 M.VCRRA FROM LDO_META M WHERE %1M.COD = %2), 0) AS "
                       "NUMERIC(18,2))")
                .arg(o.PlanoAnterior ? QStringLiteral("M.DB = C.DB AND ")
                                     : QStringLiteral("M.FK_AUTORCAM = A.PK_AUTORCAM AND "))
                .arg(cod);
        };
        // Brings the five targets side by side in one row, so the order of CodigosMetas must
        // follow that of the column names. From 2026 on, no law meeting kLeiMetas means no row,
        // and all five targets then count as missing.
        AbreDetalhe(g.CdsSql2,
                    QStringLiteral("SELECT %1 AS METAREC, %2 AS METADESP, %3 AS METARP, %4 AS METARN, "
                                   "%5 AS METADCL FROM %6")
                        .arg(meta(o.CodigosMetas[0]), meta(o.CodigosMetas[1]), meta(o.CodigosMetas[2]),
                             meta(o.CodigosMetas[3]), meta(o.CodigosMetas[4]),
                             o.PlanoAnterior ? QStringLiteral("CADCLI C ORDER BY C.DB ROWS 1")
                                             : QStringLiteral("AUTORCAM A WHERE ") + kLeiMetas));
        TFDQuery *m = g.CdsSql2;
        m->First();
        const char *const metas[] = {"METAREC", "METADESP", "METARP", "METARN", "METADCL"};
        // The five values of 15 positions are joined first and appended as one ready text: 2 + 75
        // + 235 + 6 = 318.
        QString linha = g.FormataCampo("N", "20", 2);
        for (const char *c : metas)
            linha += g.FormataCampo("V", ValorOuVazio(m, c), 15, QLatin1String(c));
        TRegistroFixo(g)
            .Anexa(linha)
            .Anexa("S", QString(), 235)
            .Anexa("N", QString::number(g.Seq), 6, "sequencial")
            .Grava();
        // Runs parallel to metas: the same index picks the column, its text here and its message
        // code, so the two lists must change together.
        const char *const problemas[] = {
            "Valor Corrente da Receita (Receita Total) não foi informado para o Exercício Atual",
            "Valor Corrente da Despesa (Despesa Total) não foi informado para o Exercício Atual",
            "Valor do Resultado Primário não foi informado para o Exercício Atual",
            "Valor do Resultado Nominal não foi informado para o Exercício Atual",
            "Valor da Dívida Consolidada Líquida não foi informado para o Exercício Atual"};
        // The code is built from the index, padded to four digits: 0 gives L.0027 and 4 gives
        // L.0031. These are of type "A", unlike the law's messages, and are logged after record
        // "20" has been written.
        for (int k = 0; k < 5; ++k)
            if (ZeroEmDuasCasas(m, metas[k]))
                g.GravaLog(
                    QStringLiteral("L.%1").arg(27 + k, 4, 10, QChar(u'0')),
                    QStringLiteral("Metas Fiscal LDO"), QStringLiteral("A"), g.Arq,
                    QString::fromUtf8(problemas[k]),
                    QStringLiteral("Entre no Módulo PPA e clique no menu \"LDO > 05 - Digitação da LDO\" e "
                                   "informe"),
                    g.Seq);

        // Bimonthly schedule: the revenue forecast's months summed two by two (a month without value
        // counts as zero), or the revenue target in six: five sixths rounded to the cent (halves away
        // from zero), the sixth part takes what the division leaves over.
        auto bimestre = [](const char *m1, const char *m2, int n) {
            // Each month has its own COALESCE because a sum with a null is null: 100 in January
            // and nothing in February must give 100, not drop the row from the SUM.
            return QStringLiteral("CAST(SUM(COALESCE(P.%1, 0) + COALESCE(P.%2, 0)) AS NUMERIC(18,2)) AS BIM%3")
                .arg(QLatin1String(m1), QLatin1String(m2))
                .arg(n);
        };
        // The P columns win when both options are set. Only the V columns leave out the codes
        // starting with 9999. Either query is an aggregate without grouping, so it returns one row
        // even over an empty PREREC.
        if (o.CronogramaDasColunasP)
            AbreDetalhe(g.CdsSql3,
                        QStringLiteral("SELECT %1, %2, %3, %4, %5, %6 FROM PREREC P")
                            .arg(bimestre("PJANEIRO", "PFEVEREIRO", 1), bimestre("PMARCO", "PABRIL", 2),
                                 bimestre("PMAIO", "PJUNHO", 3), bimestre("PJULHO", "PAGOSTO", 4),
                                 bimestre("PSETEMBRO", "POUTUBRO", 5), bimestre("PNOVEMBRO", "PDEZEMBRO", 6)));
        else if (o.CronogramaDaPrevisao)
            AbreDetalhe(g.CdsSql3,
                        QStringLiteral("SELECT %1, %2, %3, %4, %5, %6 FROM PREREC P "
                                       "WHERE P.CODRE NOT STARTING WITH '9999'")
                            .arg(bimestre("VJANEIRO", "VFEVEREIRO", 1), bimestre("VMARCO", "VABRIL", 2),
                                 bimestre("VMAIO", "VJUNHO", 3), bimestre("VJULHO", "VAGOSTO", 4),
                                 bimestre("VSETEMBRO", "VOUTUBRO", 5), bimestre("VNOVEMBRO", "VDEZEMBRO", 6)));
        else {
            // (a sixth divided with six places, which the engine cuts, then cast to the cent, which it
            // rounds: a quotient of two places would be cut at the cent)
            const QString sexto = QStringLiteral("CAST(M.VCRRA / 6.0000 AS NUMERIC(18,2))");
            // A target of 100.00 gives 16.666666, cast to 16.67 for the first five; the sixth is
            // 100.00 - 83.35 = 16.65, and the six add up to the target again. The second argument
            // ends in a WHERE condition in both forms, because "AND M.COD = 1" follows it.
            AbreDetalhe(
                g.CdsSql3,
                QStringLiteral("SELECT %1 AS BIM1, %1 AS BIM2, %1 AS BIM3, %1 AS BIM4, %1 AS BIM5, "
                               "CAST(M.VCRRA - 5 * %1 AS NUMERIC(18,2)) AS BIM6 "
                               "FROM LDO_META M %2 AND M.COD = 1")
                    .arg(sexto,
                         o.PlanoAnterior
                             ? QStringLiteral("WHERE 1 = 1")
                             : QStringLiteral("JOIN AUTORCAM A ON M.FK_AUTORCAM = A.PK_AUTORCAM WHERE ") +
                                   kLeiMetas));
        }
        TFDQuery *b = g.CdsSql3;
        b->First();
        const char *const bims[] = {"BIM1", "BIM2", "BIM3", "BIM4", "BIM5", "BIM6"};
        Currency soma;
        // The division of the target may return no row, so the read is guarded. The test below is
        // on the total of the six: a single bimester at zero among filled ones is not reported.
        if (!b->IsEmpty())
            for (const char *c : bims)
                soma += b->FieldByName(QLatin1String(c)).AsCurrency();
        if (soma.Round(2).IsZero())
            g.GravaLog(
                QStringLiteral("L.0032"), QStringLiteral("Cronograma de Arrecadação"), QStringLiteral("E"),
                g.Arq, QStringLiteral("O cronograma de Arrecadação não foi calculado"),
                QStringLiteral("Entre no \"Módulo Orçamento e clique no menu \"03 - Cronograma > 03.02 - "
                               "Previsão de Arrecdação\" e informe"),
                g.Seq);
        // Written even when the schedule was reported as not calculated. Six values of 15
        // positions: 2 + 90 + 220 + 6 = 318.
        linha = g.FormataCampo("N", "21", 2);
        for (const char *c : bims)
            linha += g.FormataCampo("V", ValorOuVazio(b, c), 15, QLatin1String(c));
        TRegistroFixo(g)
            .Anexa(linha)
            .Anexa("S", QString(), 220)
            .Anexa("N", QString::number(g.Seq), 6, "sequencial")
            .Grava();
        // 310 is the 318 positions of the records less the 2 of the record type and the 6 of the
        // sequence; it has to follow any change of the record length.
        g.FechaArquivo(310);
    });
}

void GeraLoaLOC(TDmArqsBase &g) {
    GeraLoaLOC(g, TOpcoesLoa());
}

void GeraLoaLOC(TDmArqsBase &g, const TOpcoesLoa &o) {
    const QString nome = NomeArquivoLoa(g, o, QStringLiteral("LOC"));
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        // The checks and records below read the fields by these aliases, not by the table's names,
        // such as PERCSUPLEMENTACAO for PERCE. Only the first row is used.
        g.AbreConsulta(
            QStringLiteral("SELECT P.LEI, P.ANO, P.DTLEI, P.PERCE AS PERCSUPLEMENTACAO, P.PERCOPCREDARO, "
                           "P.PERCOPCREDINT, P.TIPOPUB_LOA AS MEIOPUBLOA, P.LOCAL_PUBLICACAO, "
                           "P.DTPUBLICACAO FROM PARAMORC P"));
        TFDQuery *q = g.CdsSql;
        q->First();
        // The field is an alias of the query above. The problem text is UTF-8, the code plain
        // ASCII.
        struct TCheck {
            const char *campo, *codigo, *problema;
        };
        const TCheck checks[] = {
            {"PERCSUPLEMENTACAO", "L.0033",
             "Percentual para autorização de abertura de crédito suplementar não informado"},
            {"PERCOPCREDARO", "L.0034",
             "Percentual para autorização de Operações de Crédito por Antecipação de Receita não informado"},
            {"PERCOPCREDINT", "L.0035",
             "Percentual para autorização de Operações de Crédito Interna não informado"},
            {"MEIOPUBLOA", "L.0036", "Tipo de Publicação da Lei Orçamentária não informado"},
            {"LOCAL_PUBLICACAO", "L.0037", "Local de Publicação da Lei Orçamentária não informado"},
            {"DTPUBLICACAO", "L.0038", "Data de Publicação da Lei Orçamentária não informado"}};
        // Tests the text of the field, so one holding only spaces is missing too. Without a row in
        // PARAMORC all six are reported, and both records are still written.
        for (const TCheck &c : checks)
            if (ValorOuVazio(q, c.campo).trimmed().isEmpty())
                g.GravaLog(
                    QLatin1String(c.codigo), QStringLiteral("Parâmetros Orçamentário"), QStringLiteral("A"),
                    g.Arq, QString::fromUtf8(c.problema),
                    QStringLiteral("Entre no \"Módulo Orçamento e clique no menu \"07 - Parâmetros > 07.02 - "
                                   "Orçamentário\" e informe"),
                    g.Seq);
        // Without a row the year comes from a null date instead of a read of DTLEI.
        const bool temLinha = !q->IsEmpty();
        // The law and the law date's year digits, whole: a longer number is reported by the core.
        const QString anoLei = AnoLei(temLinha ? q->FieldByName("DTLEI").AsDate() : QDate());
        // The first form builds the number from the digits of LEI without handing over the
        // generator, so it has no way to log through it; the second gets the generator and the
        // field name for its messages.
        const QString lei = o.LeiDoOrcamentoSemAviso
                                ? NumeroLei(SomenteNumeros(ValorOuVazio(q, "LEI")), anoLei)
                                : NumeroLeiCampo(g, ValorOuVazio(q, "LEI"), anoLei, QStringLiteral("lei"));
        // The three percentages take 6 positions each, leaving 278 of filler: 2 + 6 + 8 + 18 + 278
        // + 6 = 318.
        TRegistroFixo(g)
            .Anexa("N", "10", 2)
            .Anexa("N", lei, 6, "lei")
            .Anexa("DSBARRA", ValorOuVazio(q, "DTLEI"), 8, "dtlei")
            .Anexa("V", ValorOuVazio(q, "PERCSUPLEMENTACAO"), 6, "PercSuplementacao")
            .Anexa("V", ValorOuVazio(q, "PERCOPCREDARO"), 6, "percopcredaro")
            .Anexa("V", ValorOuVazio(q, "PERCOPCREDINT"), 6, "percopcredint")
            .Anexa("S", QString(), 278)
            .Anexa("N", QString::number(g.Seq), 6, "sequencial")
            .Grava();
        TRegistroFixo(g)
            .Anexa("N", "11", 2)
            .Anexa("N", ValorOuVazio(q, "MEIOPUBLOA"), 2, "meioPubLoa")
            .Anexa("S", ValorOuVazio(q, "LOCAL_PUBLICACAO"), 300)
            .Anexa("DSBARRA", ValorOuVazio(q, "DTPUBLICACAO"), 8, "dtpublicacao")
            .Anexa("N", QString::number(g.Seq), 6, "sequencial")
            .Grava();
        g.FechaArquivo(310);
    });
}
