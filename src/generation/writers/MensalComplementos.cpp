// Monthly files DCL (complementary fiscal-law data), PAR (actuarial projection of the pension scheme),
// AAL (organ changes: its trailer alone, or one empty record per client record of the exercise '-1')
// and the procurement files that the court receives empty.
#include "generation/writers/MensalComum.h"

#include "generation/core/DmArqsBase.h"

void GeraMensalSoTrailer(TDmArqsBase &g, const QString &codigo, const QString &mes, int filler) {
    // The name is settled before the file is opened, and the lambda below refers to it, to g and
    // to filler by reference, so it has to run before this function returns.
    const QString nome = NomeArquivoMensal(g, codigo, mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        // Nothing is written between opening and closing, so filler alone shapes the content and
        // must suit the layout named by codigo.
        g.FechaArquivo(filler);
    });
}

void GeraMensalDCL(TDmArqsBase &g, const QString &mes) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("DCL"), mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        QVariantMap p;
        // The call puts the entity parameters into p and returns the text that names them, so this
        // same map must go to the query along with that text.
        const QString ents = g.ListaEntidadesSql(p, QStringLiteral("ENT"));
        // Bound as the two-digit text, "03" for March, and not as the whole number that
        // ParametrosMensal binds under MES.
        p.insert(QStringLiteral("MESREF"), mes);
        // a row whose unit is not registered is left out
        AbreConsultaParams(
            g,
            QStringLiteral("SELECT B.CODAUDESP AS CODORGAO, C.CODAUDESP AS CODUNIDADE, A.VLCONCGARANTIA, "
                           "A.VLRECPRIVAT, A.VLINCCONTRIB, A.VLINCCONCINST, A.VLINSCRPNINCCONTR, "
                           "A.VLINSCRPNINCINST FROM ZUVGO_DCL A "
                           "JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB "
                           "JOIN TABUNIDADE C ON C.PODER = A.PODER AND C.ORGAO = A.ORGAO AND "
                           "C.UNIDADE = A.UNIDADE AND C.DB = A.DB "
                           "WHERE A.EMPRESA IN (%1) AND A.MESREF = :MESREF")
                .arg(ents),
            p);
        TFDQuery *q = g.CdsSql;
        // A month without rows writes no record and leaves the trailer alone. The query sets no
        // order, so the records follow the one in which the database returns the rows.
        for (q->First(); !q->Eof(); q->Next())
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa("N", Campo(q, "CODORGAO"), 2, "CodOrgao")
                .Anexa("N", Campo(q, "CODUNIDADE"), 2, "CodUnidade")
                .Anexa(CampoValor(g, q, "VLCONCGARANTIA"))
                .Anexa(CampoValor(g, q, "VLRECPRIVAT"))
                .Anexa(CampoValor(g, q, "VLINCCONTRIB"))
                .Anexa(CampoValor(g, q, "VLINCCONCINST"))
                .Anexa(CampoValor(g, q, "VLINSCRPNINCCONTR"))
                .Anexa(CampoValor(g, q, "VLINSCRPNINCINST"))
                .Anexa(CampoSequencia(g))
                .Grava();
        // The record takes 2 for its type, 2 + 2 for the codes, 6 x 13 for the amounts and 6 for
        // the sequence, 90 in all; the filler is that width less 8. A field added or widened above
        // changes this number too.
        g.FechaArquivo(82);
    });
}

// The month goes into the file name alone: the query has no parameter, hence its empty map. When
// the main entity is of another type the query gives no row, and the file still comes out, with
// its trailer alone.
void GeraMensalPAR(TDmArqsBase &g, const QString &mes) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("PAR"), mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        // the whole projection, whatever entity or month is generated, when the client record's main
        // entity is the pension scheme (type 08)
        AbreConsultaParams(g,
                           QStringLiteral("SELECT B.CODAUDESP AS CODORGAO, L.EXER, L.REPRE, L.DEPRE, L.RSPRE "
                                          "FROM LDO_PROJECAO L JOIN TABEMPRESA B ON "
                                          "B.EMPRESA = (SELECT FIRST 1 C.EMPRESA FROM CADCLI C WHERE "
                                          "C.DB = L.DB ORDER BY C.DB) WHERE B.TIPO = 8"),
                           {});
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next())
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa("N", Campo(q, "CODORGAO"), 2, "codorgao")
                .Anexa("N", Campo(q, "EXER"), 4, "Exercicio")
                .Anexa(CampoValor(g, q, "REPRE", 16))
                .Anexa(CampoValor(g, q, "DEPRE", 16))
                .Anexa(CampoValor(g, q, "RSPRE", 16))
                .Anexa(CampoSequencia(g))
                .Grava();
        // The amounts are 16 wide here instead of CampoValor's default 13, so the record is 2 + 2
        // + 4 + 3 x 16 + 6 = 62 positions, and 62 - 8 = 54.
        g.FechaArquivo(54);
    });
}

// The filler is the one that the overload with options passes as well, so both forms of the file
// are closed with the same width.
void GeraMensalAAL(TDmArqsBase &g, const QString &mes) {
    GeraMensalSoTrailer(g, QStringLiteral("AAL"), mes, 279);
}

// Type "10" and the sequence take 2 + 6 = 8 positions, just what the filler leaves out of the
// record width, so filler must equal the sum of the widths in campos. For AAL that is 4 x 2 + 2 x
// 8 + 255 = 279.
void GeraMensalDoExercicioMenosUm(TDmArqsBase &g, const QString &codigo, const QString &mes,
                                  std::initializer_list<std::pair<const char *, int>> campos, int filler) {
    const QString nome = NomeArquivoMensal(g, codigo, mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        g.AbreConsulta(QStringLiteral("SELECT * FROM CADCLI WHERE MEXER = '-1'"));
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            TRegistroFixo r(g);
            r.Anexa("N", QStringLiteral("10"), 2);
            // The order of campos is the order of the fields in the record; with an empty value,
            // kind and width alone decide what is written.
            for (const auto &[tipo, tamanho] : campos)
                r.Anexa(tipo, QString(), tamanho);
            r.Anexa(CampoSequencia(g)).Grava();
        }
        g.FechaArquivo(filler);
    });
}

// With the default options the client records are not even queried. With the option on but no
// record of that exercise, the result is again a file with its trailer alone.
void GeraMensalAAL(TDmArqsBase &g, const QString &mes, const TOpcoesAAL &o) {
    if (!o.ClienteDoExercicioMenosUm) {
        GeraMensalAAL(g, mes);
        return;
    }
    // four codes, two dates and the text
    GeraMensalDoExercicioMenosUm(
        g, QStringLiteral("AAL"), mes,
        {{"N", 2}, {"N", 2}, {"N", 2}, {"N", 2}, {"DSBarra", 8}, {"DSBarra", 8}, {"S", 255}}, 279);
}
