// Payroll file EFP: the commitments of personnel expense of the month.
#include "generation/writers/FolhaEFP.h"

#include "generation/writers/LoaComum.h"

void GeraFolhaEFP(TDmArqsBase &g, const QString &mes) {
    const QString nome = QStringLiteral("EFP") + mes + g.Exerc.mid(2, 2) + QStringLiteral(".txt");
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        QVariantMap p{{QStringLiteral("MES"), mes.toInt()}};
        const QString ents = g.ListaEntidadesSql(p, QStringLiteral("ENT"));
        AbreConsultaParams(
            g,
            QStringLiteral("SELECT B.PROGRAMA AS CODPROGRAMA, COALESCE(C.CODAUDESP, 0) AS CODORGAO, "
                           "COALESCE(D.CODAUDESP, 0) AS CODUNIDADE, B.FUNCAO AS CODFUNCAO, "
                           "B.SUBFUNCAO AS CODSUBFUNCAO, SUBSTRING(B.PROJATIV FROM 1 FOR 1) AS NATUREZAACAO, "
                           "SUBSTRING(B.PROJATIV FROM 2 FOR 3) AS NRSEQUENCIALPROJETOATIVIDADE, "
                           "A.CATEGORIA || A.GRUPO || A.MODALIDADE || A.ELEMENTO AS ELEMENTODESPESA, "
                           "A.DESDOBRO AS SUBELEMENTODESPESA, A.NEMPG AS NROEMPENHO, A.DATAE AS DTEMPENHO, "
                           "A.VADEM AS VALORTOTALEMPENHO "
                           "FROM DESPES A JOIN DESDIS B ON B.FICHA = A.FICHA AND B.DB = A.DB "
                           "JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA "
                           "JOIN TABUNIDADE D ON D.CODLO = B.CODLO AND D.DB = B.DB "
                           "WHERE EXTRACT(MONTH FROM A.DATAE) = :MES AND B.EMPRESA IN (%1) AND B.GRUPO = '1' "
                           "AND A.VADEM > 0 ORDER BY A.NEMPG")
                .arg(ents),
            p);
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next())
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa("N", Campo(q, "CODPROGRAMA"), 4, "codPrograma")
                .Anexa("N", Campo(q, "CODORGAO"), 2, "codOrgao")
                .Anexa("N", Campo(q, "CODUNIDADE"), 2, "codUnidade")
                .Anexa("N", Campo(q, "CODFUNCAO"), 2, "codFuncao")
                .Anexa("N", Campo(q, "CODSUBFUNCAO"), 3, "codSubFuncao")
                .Anexa("N", Campo(q, "NATUREZAACAO"), 1, "naturezaAcao")
                .Anexa("N", Campo(q, "NRSEQUENCIALPROJETOATIVIDADE"), 3, "nrSequencialProjetoAtividade")
                .Anexa("N", Campo(q, "ELEMENTODESPESA"), 6, "ElementoDespesa")
                .Anexa("N", Campo(q, "SUBELEMENTODESPESA"), 2, "SubelementoDespesa")
                .Anexa("N", Campo(q, "NROEMPENHO"), 6, "NroEmpenho")
                .Anexa("DSBARRA", Campo(q, "DTEMPENHO"), 8, "DtEmpenho")
                .Anexa("V", Campo(q, "VALORTOTALEMPENHO"), 13, "ValorTotalEmpenho")
                .Anexa("N", QString::number(g.Seq), 6, "sequencial")
                .Grava();
        g.FechaArquivo(52);
    });
}
