// Monthly files CVC (the vehicles that consumed fuel or lubricant in the month, their consumption and
// the month's fuel commitments) and ECL (the stock of each kind of fuel and lubricant).
#include "generation/writers/MensalComum.h"

#include "foundation/utils/Rotinas.h"
#include "generation/core/DmArqsBase.h"

namespace {

// Which text of the vehicle a pattern of the type table is tested on.
enum class TTextoVeiculo { TituloConta, DescricaoTipo };

struct TLinhaTipoVeiculo {
    TTextoVeiculo texto;
    const char *padrao; // SQL LIKE pattern
    const char *tipo, *subtipo;
};

// Court type and subtype of a vehicle: the first row that matches wins; none gives 03/01.
constexpr TLinhaTipoVeiculo kTiposVeiculo[] = {
    {TTextoVeiculo::TituloConta, "%AERONAVES%", "01", "01"},
    {TTextoVeiculo::TituloConta, "%EMBARCAÇÕES%", "02", "01"},
    {TTextoVeiculo::TituloConta, "%VEÍCULOS%", "03", "01"},
    {TTextoVeiculo::TituloConta, "%TRAÇÃO MECÂNICA%", "04", "01"},
    {TTextoVeiculo::DescricaoTipo, "%aeronaves%", "01", "01"},
    {TTextoVeiculo::DescricaoTipo, "%embarcações%", "02", "01"},
    {TTextoVeiculo::DescricaoTipo, "%veículo de passeio%", "03", "01"},
    {TTextoVeiculo::DescricaoTipo, "%utilitário%", "03", "02"},
    {TTextoVeiculo::DescricaoTipo, "%camionete%", "03", "02"},
    {TTextoVeiculo::DescricaoTipo, "%ônibus%", "03", "03"},
    {TTextoVeiculo::DescricaoTipo, "%caminhão%", "03", "04"},
    {TTextoVeiculo::DescricaoTipo, "%motocicleta%", "03", "05"},
    {TTextoVeiculo::DescricaoTipo, "%van%", "03", "06"},
    {TTextoVeiculo::DescricaoTipo, "%trator de esteira%", "04", "01"},
    {TTextoVeiculo::DescricaoTipo, "%trator de pneu%", "04", "02"},
    {TTextoVeiculo::DescricaoTipo, "%motoniveladora%", "04", "03"},
    {TTextoVeiculo::DescricaoTipo, "%pá-carregadeira%", "04", "04"},
    {TTextoVeiculo::DescricaoTipo, "%retro escavadeira%", "04", "05"},
    {TTextoVeiculo::DescricaoTipo, "%mini-carregadeira%", "04", "06"},
    {TTextoVeiculo::DescricaoTipo, "%escavadeira%", "04", "07"},
    {TTextoVeiculo::DescricaoTipo, "%empilhadeira%", "04", "08"},
    {TTextoVeiculo::DescricaoTipo, "%compactador%", "04", "09"},
    {TTextoVeiculo::DescricaoTipo, "%máquina de corte de asfalto%", "04", "10"},
    {TTextoVeiculo::DescricaoTipo, "%corte de asfalto%", "04", "10"},
    {TTextoVeiculo::DescricaoTipo, "%gerador%", "99", "01"},
    {TTextoVeiculo::DescricaoTipo, "%motobomba%", "99", "02"},
    {TTextoVeiculo::DescricaoTipo, "%roçadeira%", "99", "03"},
    {TTextoVeiculo::DescricaoTipo, "%motossera%", "99", "04"},
    {TTextoVeiculo::DescricaoTipo, "%pulverizador%", "99", "05"},
    {TTextoVeiculo::DescricaoTipo, "%compactador de mão%", "99", "06"},
    {TTextoVeiculo::DescricaoTipo, "%oficina%", "99", "07"},
    {TTextoVeiculo::DescricaoTipo, "%motor de popa%", "99", "08"},
};

// What of the product a row of the fuel table tests: its fuel letter or its description.
enum class TTesteProduto { TipoCombustivel, Descricao };

struct TLinhaCombustivel {
    const char *tipoProduto; // 'C' fuel, 'L' lubricant
    TTesteProduto teste;
    const char *valor; // the TIPOCOMB letter, or an SQL LIKE pattern of the description
    const char *codigo;
};

// Court kind of a fuel or lubricant: the first row that matches wins; none gives NULL.
constexpr TLinhaCombustivel kCombustiveis[] = {
    {"C", TTesteProduto::TipoCombustivel, "A", "01"},
    {"C", TTesteProduto::TipoCombustivel, "G", "02"},
    {"C", TTesteProduto::Descricao, "%gás natural%", "03"},
    {"C", TTesteProduto::Descricao, "%gás%", "03"},
    {"C", TTesteProduto::TipoCombustivel, "D", "04"},
    {"C", TTesteProduto::Descricao, "%querosene%", "05"},
    {"L", TTesteProduto::Descricao, "%óleo lubrificante%", "01"},
    {"L", TTesteProduto::Descricao, "%óleo%", "01"},
    {"L", TTesteProduto::Descricao, "%lubrificante%", "01"},
    {"L", TTesteProduto::Descricao, "%graxa%", "02"},
};

// An SQL text literal of one of the tables above (constants of this file, never outside input).
QString Literal(QString texto) {
    return u'\'' + texto.replace(u'\'', QStringLiteral("''")) + u'\'';
}
QString Literal(const char *texto) {
    return Literal(QString::fromUtf8(texto));
}

// The commitments for fuel and lubricants are those of these expense classifications.
const QString kCategoriasCombustivel = QStringLiteral("'3.3.90.30.01', '3.3.90.30.02', '3.3.90.30.03'");

// The court code of a cost centre's budget unit (a null unit taken as '00'), of the first cost centre
// by code among those meeting `condicao` (over the alias C).
QString SqlUnidadeDoCentro(const QString &condicao) {
    return QStringLiteral("(SELECT FIRST 1 UC.CODAUDESP FROM CENTROCUSTO C JOIN TABUNIDADE UC ON "
                          "UC.PODER = C.PODER AND UC.ORGAO = C.ORGAO AND UC.UNIDADE = COALESCE(C.UNIDADE, "
                          "'00') AND UC.DB = C.DB WHERE %1 ORDER BY C.CODCCUSTO)")
        .arg(condicao);
}

// The odometer reading (KM) of the latest fuel or lubricant item of the vehicle's plate whose
// requisition month meets the condition `mes` (e.g. "< :MES"), else `reserva`.
// The highest reading of the vehicle's items in the month given by the parameter `mesParam`, else
// `reserva`.
QString SqlLeituraMaisAlta(const QString &ents, const QString &mesParam, const QString &reserva) {
    return QStringLiteral("COALESCE((SELECT MAX(IK.KM) FROM ICADREQ IK "
                          "JOIN REQUI RK ON RK.ID_REQUI = IK.ID_REQUI AND RK.DB = IK.DB "
                          "JOIN CADEST PK ON PK.CADPRO = IK.CADPRO AND PK.DB = IK.DB "
                          "WHERE IK.DB = V.DB AND IK.PLACA = V.PLACA AND PK.TIPOPRO IN ('C', 'L') AND "
                          "IK.EMPRESA IN (%1) AND EXTRACT(YEAR FROM RK.DTPAG) = :ANO AND "
                          "EXTRACT(MONTH FROM RK.DTPAG) = :%2), %3)")
        .arg(ents, mesParam, reserva);
}

QString SqlLeitura(const QString &ents, const QString &mes, const QString &reserva) {
    return QStringLiteral("COALESCE((SELECT FIRST 1 IK.KM FROM ICADREQ IK "
                          "JOIN REQUI RK ON RK.ID_REQUI = IK.ID_REQUI AND RK.DB = IK.DB "
                          "JOIN CADEST PK ON PK.CADPRO = IK.CADPRO AND PK.DB = IK.DB "
                          "WHERE IK.DB = V.DB AND IK.PLACA = V.PLACA AND PK.TIPOPRO IN ('C', 'L') AND "
                          "IK.EMPRESA IN (%1) AND EXTRACT(YEAR FROM RK.DTPAG) = :ANO AND "
                          "EXTRACT(MONTH FROM RK.DTPAG) %2 ORDER BY RK.DTPAG DESC, IK.KM DESC), %3)")
        .arg(ents, mes, reserva);
}

// A reading as the records write it: rounded to a whole number, its decimal text.
QString Inteiro(double valor) {
    return QString::number(qint64(Arredonda(valor, 0)));
}

// The month's commitments for fuel and lubricants, into CdsSql3; `elemento` gives ELEMENTODESPESA.
void AbreEmpenhosCombustivel(TDmArqsBase &g, const QString &ents, const QVariantMap &p,
                             const QString &elemento) {
    AbreDetalhe(g.CdsSql3,
                QStringLiteral(
                    "SELECT B.PROGRAMA AS CODPROGRAMA, C.CODAUDESP AS CODORGAO, D.CODAUDESP AS CODUNIDADE, "
                    "B.FUNCAO AS CODFUNCAO, B.SUBFUNCAO AS CODSUBFUNCAO, B.PROJATIV, %1 AS ELEMENTODESPESA, "
                    "A.DESDOBRO AS SUBELEMENTO, A.NEMPG AS NROEMPENHO, A.DATAE AS DTEMPENHO "
                    "FROM DESPES A JOIN DESDIS B ON B.FICHA = A.FICHA AND B.DB = A.DB "
                    "JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA "
                    "JOIN TABUNIDADE D ON D.CODLO = B.CODLO "
                    "WHERE B.EXTRA = 'N' AND EXTRACT(MONTH FROM A.DATAE) = :MES AND "
                    "EXTRACT(YEAR FROM A.DATAE) = :ANO AND C.EMPRESA IN (%2) AND A.VADEM > 0 AND "
                    "A.CATEC IN (%3) ORDER BY A.NEMPG")
                    .arg(elemento, ents, kCategoriasCombustivel),
                p);
}

// The records "20" of the commitments in CdsSql3: CVC writes the element in 6 digits and the
// sub-element apart, ECL both in one field of 8.
void GravaEmpenhosCombustivel(TDmArqsBase &g, bool elementoComDesdobro) {
    TFDQuery *e = g.CdsSql3;
    for (e->First(); !e->Eof(); e->Next()) {
        const QString projativ = Campo(e, "PROJATIV");
        TRegistroFixo linha(g);
        linha.Anexa("N", "20", 2)
            .Anexa("N", Campo(e, "CODPROGRAMA"), 4, "codPrograma")
            .Anexa("N", Campo(e, "CODORGAO"), 2, "codOrgao")
            .Anexa("N", Campo(e, "CODUNIDADE"), 2, "codUnidade")
            .Anexa("N", Campo(e, "CODFUNCAO"), 2, "codFuncao")
            .Anexa("N", Campo(e, "CODSUBFUNCAO"), 3, "codSubFuncao")
            .Anexa("N", projativ.left(1), 1, "naturezaAcao")
            .Anexa("N", projativ.mid(1, 3), 3, "nroProjAtiv");
        if (elementoComDesdobro)
            linha.Anexa("N", Campo(e, "ELEMENTODESPESA"), 8, "elementoDespesa");
        else
            linha.Anexa("N", Campo(e, "ELEMENTODESPESA"), 6, "elementoDespesa")
                .Anexa("N", Campo(e, "SUBELEMENTO"), 2, "subelementoDespesa");
        linha.Anexa("N", Campo(e, "NROEMPENHO"), 6, "nroEmpenho")
            .Anexa("DSBARRA", Campo(e, "DTEMPENHO"), 8, "dtEmpenho")
            .Anexa("S", QString(), elementoComDesdobro ? 29 : 215)
            .Anexa(CampoSequencia(g));
        linha.Grava();
    }
}

// L.CVC.0014 / L.CVC.0015: a reading that does not fit the six digits of its field.
void EstouroQuilometragem(TDmArqsBase &g, const char *codigo, const QString &campo, const QString &placa,
                          const QString &quilometragem) {
    g.GravaLog(
        QLatin1String(codigo), QStringLiteral("Estouro de ") + quilometragem, QStringLiteral("E"), g.Arq,
        QStringLiteral("Campo \"%1\" excedeu o limite maximo de \"999.999 km\"").arg(campo),
        QStringLiteral("Entre no Módulo Compras, Clique no menu Frota > Cadastro de Veiculos > Localize "
                       "a placa: ") +
            placa +
            QStringLiteral(" e adeque o campo \"%1\" para menos de \"999.999 km\" depois vá para o menu "
                           "Relatórios > Frota > Inconsistência de %2 e localize a placa ")
                .arg(campo, quilometragem) +
            placa + QStringLiteral(" e altere no campo KM da tabela todos os que estão acima do limite."),
        g.Seq);
}

} // namespace

QString SqlTipoVeiculo(const QString &tituloConta, const QString &descricaoTipo) {
    return SqlTipoVeiculo(tituloConta, descricaoTipo, TOpcoesCVC{});
}

QString SqlTipoVeiculo(const QString &tituloConta, const QString &descricaoTipo, const TOpcoesCVC &opcoes) {
    const QString titulo = QStringLiteral("UPPER(TRIM(%1))").arg(tituloConta);
    const QString descricao = QStringLiteral("LOWER(TRIM(%1))").arg(descricaoTipo);
    QList<const TLinhaTipoVeiculo *> linhas;
    for (const TLinhaTipoVeiculo &l : kTiposVeiculo)
        if (!opcoes.TiposAusentes.contains(QString::fromUtf8(l.padrao)))
            linhas << &l;
    for (auto it = opcoes.TestadaAntesDe.cbegin(); it != opcoes.TestadaAntesDe.cend(); ++it) {
        auto dePadrao = [&](const QString &padrao) {
            for (qsizetype i = 0; i < linhas.size(); ++i)
                if (QString::fromUtf8(linhas[i]->padrao) == padrao)
                    return i;
            return qsizetype(-1);
        };
        const qsizetype de = dePadrao(it.key());
        if (de < 0 || dePadrao(it.value()) < 0)
            continue;
        const TLinhaTipoVeiculo *movida = linhas.takeAt(de);
        linhas.insert(dePadrao(it.value()), movida);
    }
    // One CASE over the table: the pattern each row is tested on and the value it gives.
    auto caso = [&](auto padrao, auto valor, const char *senao) {
        QString s = QStringLiteral("CASE");
        for (const TLinhaTipoVeiculo *p : linhas) {
            const TLinhaTipoVeiculo &l = *p;
            s += QStringLiteral(" WHEN %1 LIKE %2 THEN '%3'")
                     .arg(l.texto == TTextoVeiculo::TituloConta ? titulo : descricao, Literal(padrao(l)),
                          valor(l));
        }
        return s + QStringLiteral(" ELSE '%1' END").arg(QLatin1String(senao));
    };
    return caso([](const TLinhaTipoVeiculo &l) { return QString::fromUtf8(l.padrao); },
                [](const TLinhaTipoVeiculo &l) { return QLatin1String(l.tipo) + QLatin1String(l.subtipo); },
                "0301");
}

QString SqlTipoCombustivel(const QString &produto) {
    const QString descricao = QStringLiteral("LOWER(TRIM(%1.DISC1))").arg(produto);
    QString s = QStringLiteral("CASE");
    for (const TLinhaCombustivel &l : kCombustiveis)
        s += QStringLiteral(" WHEN %1.TIPOPRO = '%2' AND %3 THEN '%4'")
                 .arg(produto, QLatin1String(l.tipoProduto),
                      l.teste == TTesteProduto::TipoCombustivel
                          ? QStringLiteral("%1.TIPOCOMB = %2").arg(produto, Literal(l.valor))
                          : QStringLiteral("%1 LIKE %2").arg(descricao, Literal(l.valor)),
                      QLatin1String(l.codigo));
    return s + QStringLiteral(" END");
}

QString SituacaoVeiculo(const QString &vinculo) {
    const QString v = vinculo.trimmed();
    if (v == u"CEDIDO")
        return QStringLiteral("03");
    if (v == u"LOCADO")
        return QStringLiteral("02");
    // "PRÓPRIO", "OUTROS VINCULOS" and anything else
    return QStringLiteral("01");
}

TLeiturasHodometro LeiturasHodometro(double inicial, double final_, const QString &viroukm) {
    TLeiturasHodometro l;
    l.Virou = viroukm.trimmed() == u"S";
    const QString ini = Inteiro(inicial);
    const QString fim = Inteiro(final_);
    // the field keeps the first six digits; the log row tells the user
    l.InicialExcede = !l.Virou && SomenteNumeros(ini).size() > 6;
    l.FinalExcede = SomenteNumeros(fim).size() > 6;
    l.Inicial = l.Virou ? QStringLiteral("0") : SomenteNumeros(ini).left(6);
    l.Final = SomenteNumeros(fim).left(6);
    l.AntesDaVirada = l.Virou ? ini : QStringLiteral("0");
    return l;
}

void GeraMensalCVC(TDmArqsBase &g, const QString &mes) {
    GeraMensalCVC(g, mes, TOpcoesCVC{});
}

void GeraMensalCVC(TDmArqsBase &g, const QString &mes, const TOpcoesCVC &opcoes) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("CVC"), mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        QVariantMap p;
        const QString ents = ParametrosMensal(g, mes, p);
        const QString noMes = QStringLiteral("EXTRACT(MONTH FROM R.DTPAG) = :MES AND EXTRACT(YEAR FROM "
                                             "R.DTPAG) = :ANO AND I.EMPRESA IN (%1) AND PP.TIPOPRO IN ('C', "
                                             "'L')")
                                  .arg(ents);
        const QString centroDoItem = QStringLiteral("C.DB = I.DB AND (C.PLACA = V.PLACA OR C.CODCCUSTO = "
                                                    "I.CODCCUSTO) AND ");
        QString inicial, final_;
        if (opcoes.LeituraMaisAlta) {
            // January has no previous month: its initial reading is the register's
            p.insert(QStringLiteral("MESANT"), mes.toInt() - 1);
            inicial = SqlLeituraMaisAlta(ents, QStringLiteral("MESANT"), QStringLiteral("V.KMINICIAL"));
            final_ = SqlLeituraMaisAlta(ents, QStringLiteral("MES"), QStringLiteral("V.KMATUAL"));
        } else if (opcoes.LeituraMaisRecenteDoMesAnterior) {
            p.insert(QStringLiteral("MESANT"), mes.toInt() - 1);
            inicial = SqlLeitura(ents, QStringLiteral("= :MESANT"), QStringLiteral("V.KMINICIAL"));
            final_ = SqlLeitura(ents, QStringLiteral("= :MES"), QStringLiteral("V.KMATUAL"));
        } else {
            inicial = SqlLeitura(ents, QStringLiteral("< :MES"), QStringLiteral("V.KMINICIAL"));
            final_ = SqlLeitura(ents, QStringLiteral("= :MES"), QStringLiteral("V.KMATUAL"));
        }
        // The odometer turned when any item of the plate paid in the month says so, whichever entity took
        // the fuel: the odometer is the vehicle's. The month is that of the payment's date alone.
        AbreConsultaParams(
            g,
            QStringLiteral(
                "SELECT DISTINCT E.CODAUDESP AS CODORGAO, %1 AS CODUNIDADE, V.SEQUENCIA AS CODVEICULO, "
                "V.MODELO, %2 AS TIPOVEICULO, V.ANO, V.PLACA, V.CHASSI, V.VINCULO, V.HORIMETRO, "
                "%3 AS QTDEINICIAL, %4 AS QTDEFINAL, "
                "(SELECT MAX(IV.VIROUKM) FROM ICADREQ IV JOIN REQUI RV ON RV.ID_REQUI = IV.ID_REQUI AND "
                "RV.DB = IV.DB WHERE IV.DB = V.DB AND IV.PLACA = V.PLACA AND "
                "EXTRACT(MONTH FROM RV.DTPAG) = EXTRACT(MONTH FROM R.DTPAG)) AS VIROUKM, "
                "'0' AS ATESTADOCONTROLE "
                "FROM VEICULO V "
                "LEFT JOIN PT_CADPAT P ON P.CODIGO_PAT = V.CODIGO_BEM_PAR AND P.DB = V.DB "
                "LEFT JOIN ICADREQ I ON I.PLACA = V.PLACA AND I.DB = V.DB "
                "LEFT JOIN CADEST PP ON PP.CADPRO = I.CADPRO AND PP.DB = I.DB "
                "LEFT JOIN TABEMPRESA E ON E.EMPRESA = COALESCE(I.EMPRESA, P.EMPRESA_PAT) "
                "LEFT JOIN CONPLA_TCE T ON T.BALCO = P.CODIGO_CPL_PAT AND T.DB = V.DB "
                "LEFT JOIN VEICULO_TIPO VT ON VT.CODIGO_TIP = V.CODIGO_TIPO_VEI AND VT.DB = V.DB "
                "LEFT JOIN REQUI R ON R.ID_REQUI = I.ID_REQUI AND R.DB = I.DB "
                "WHERE %5 ORDER BY 3, 1, 2")
                .arg(SqlUnidadeDoCentro(centroDoItem + QStringLiteral("C.EMPRESA = I.EMPRESA")),
                     SqlTipoVeiculo(QStringLiteral("T.TITCO"), QStringLiteral("VT.DESCRICAO_TIP"), opcoes),
                     inicial, final_, noMes),
            p);
        // the consumption of each vehicle, summed by kind, origin and the item's cost centre
        AbreDetalhe(
            g.CdsSql2,
            QStringLiteral(
                "SELECT X.CODORGAO, X.CODUNIDADE, X.CODVEICULO, X.TIPOGASTO, X.TPCOMBUSTIVELLUB, "
                "X.ORIGEMCOMBUSTIVEL, X.ORGAOLOTACAO, X.UNIDADELOTACAO, SUM(X.QUAN2) AS QTDEUTILIZADA FROM ("
                "SELECT E.CODAUDESP AS CODORGAO, %1 AS CODUNIDADE, V.SEQUENCIA AS CODVEICULO, "
                "IIF(PP.TIPOPRO = 'C', '01', '02') AS TIPOGASTO, %2 AS TPCOMBUSTIVELLUB, "
                "IIF(R.ENTR = 'S' AND R.SAID = 'S', '2', '1') AS ORIGEMCOMBUSTIVEL, "
                "(SELECT FIRST 1 EL.CODAUDESP FROM CENTROCUSTO CL JOIN TABEMPRESA EL ON EL.EMPRESA = "
                "CL.EMPRESA WHERE CL.DB = I.DB AND CL.CODCCUSTO = I.CODCCUSTO ORDER BY "
                "CL.PK_CENTROCUSTO) AS ORGAOLOTACAO, %3 AS UNIDADELOTACAO, I.QUAN2 "
                "FROM ICADREQ I "
                "JOIN CADEST PP ON PP.CADPRO = I.CADPRO AND PP.DB = I.DB "
                "JOIN REQUI R ON R.ID_REQUI = I.ID_REQUI AND R.DB = I.DB "
                "JOIN VEICULO V ON V.PLACA = I.PLACA AND V.DB = I.DB "
                "LEFT JOIN PT_CADPAT P ON P.CODIGO_PAT = V.CODIGO_BEM_PAR AND P.DB = V.DB "
                "LEFT JOIN TABEMPRESA E ON E.EMPRESA = COALESCE(I.EMPRESA, P.EMPRESA_PAT) "
                "WHERE %4 AND R.SAID = 'S') X "
                "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 1, 2, 3, 4, 5, 6, 7, 8")
                .arg(SqlUnidadeDoCentro(centroDoItem + QStringLiteral("C.EMPRESA IN (E.EMPRESA, I.EMPRESA)")),
                     SqlTipoCombustivel(QStringLiteral("PP")),
                     SqlUnidadeDoCentro(QStringLiteral("C.DB = I.DB AND C.CODCCUSTO = I.CODCCUSTO")), noMes),
            p);
        AbreEmpenhosCombustivel(g, ents, p,
                                QStringLiteral("A.CATEGORIA || A.GRUPO || A.MODALIDADE || A.ELEMENTO"));

        TFDQuery *q = g.CdsSql;
        TFDQuery *consumo = g.CdsSql2;
        const TLimpaFiltro limpa(consumo);
        for (q->First(); !q->Eof(); q->Next()) {
            auto ouZeros = [](const QString &s) {
                return TextoEmBranco(s) ? QStringLiteral("00") : s.trimmed();
            };
            const QString orgao = ouZeros(Campo(q, "CODORGAO"));
            const QString unidade = ouZeros(Campo(q, "CODUNIDADE"));
            const QString veiculo = Campo(q, "CODVEICULO");
            const QString placa = Campo(q, "PLACA");
            const TLeiturasHodometro km =
                LeiturasHodometro(q->FieldByName("QTDEINICIAL").AsFloat(),
                                  q->FieldByName("QTDEFINAL").AsFloat(),
                                  opcoes.SemViradaHodometro ? QString() : Campo(q, "VIROUKM"));
            if (km.InicialExcede)
                EstouroQuilometragem(g, "L.CVC.0014", QStringLiteral("KM Inicial"), placa, opcoes.NomeQuilometragem);
            if (km.FinalExcede)
                EstouroQuilometragem(g, "L.CVC.0015", QStringLiteral("KM Final"), placa, opcoes.NomeQuilometragem);
            const QString tipo = Campo(q, "TIPOVEICULO");
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa("N", Campo(q, "CODORGAO"), 2, "CODORGAO")
                .Anexa("N", Campo(q, "CODUNIDADE"), 2, "CODUNIDADE")
                .Anexa("N", veiculo, 10, "CODVEICULO")
                .Anexa("S", Campo(q, "MODELO"), 100, "DESCVEICULO")
                .Anexa("N", tipo.left(2), 2, "TPVEICULO")
                .Anexa("N", tipo.mid(2, 2), 2, "SUBTIPOVEICULO")
                .Anexa("S", Campo(q, "MODELO"), 50, "MODELO")
                .Anexa("N", Campo(q, "ANO"), 4, "ANO")
                .Anexa("S", placa, 8, "PLACA")
                .Anexa("S", Campo(q, "CHASSI"), 30, "CHASSI")
                .Anexa("S", Campo(q, "CHASSI"), 20, "NRSERIE")
                .Anexa("N", SituacaoVeiculo(Campo(q, "VINCULO")), 2, "SITUACAO")
                .Anexa("N",
                       Campo(q, "HORIMETRO").trimmed() == u"S" ? QStringLiteral("02") : QStringLiteral("01"),
                       2, "TPDESLOCAMENTO")
                .Anexa("N", km.Inicial, 6, "QTDEINICIAL")
                .Anexa("N", km.Final, 6, "QTDEFINAL")
                .Anexa("N", km.Virou ? QStringLiteral("1") : QStringLiteral("0"), 1, "TROCAHODHOR")
                .Anexa("N", km.AntesDaVirada, 6, "QTDEHODHORANT")
                .Anexa("N", Campo(q, "ATESTADOCONTROLE"), 1, "ATESTADOCONTROLE")
                .Anexa(CampoSequencia(g))
                .Grava();
            FiltraPorCampo(consumo, QStringLiteral("CODVEICULO"), veiculo,
                           [orgao, unidade](TClientDataSet &d) {
                               return d.FieldByName(QStringLiteral("CODORGAO")).AsString() == orgao &&
                                      d.FieldByName(QStringLiteral("CODUNIDADE")).AsString() == unidade;
                           });
            for (; !consumo->Eof(); consumo->Next())
                TRegistroFixo(g)
                    .Anexa("N", "11", 2)
                    .Anexa("N", Campo(consumo, "CODORGAO"), 2, "codOrgao")
                    .Anexa("N", Campo(consumo, "CODUNIDADE"), 2, "codUnidade")
                    .Anexa("N", Campo(consumo, "CODVEICULO"), 10, "codVeiculo")
                    .Anexa("N", Campo(consumo, "TIPOGASTO"), 2, "tipoGasto")
                    .Anexa("N", Campo(consumo, "TPCOMBUSTIVELLUB"), 2, "tpCombustivelLub")
                    .Anexa("N", Campo(consumo, "ORIGEMCOMBUSTIVEL"), 1, "origemCombustivel")
                    .Anexa("N", Campo(consumo, "ORGAOLOTACAO"), 2, "orgaoLotacao")
                    .Anexa("N", Campo(consumo, "UNIDADELOTACAO"), 2, "unidadeLotacao")
                    .Anexa("N", g.Arredonda_ret_String(consumo->FieldByName("QTDEUTILIZADA").AsFloat(), 0), 5,
                           "qtdeUtilizada")
                    .Anexa("S", QString(), 226)
                    .Anexa(CampoSequencia(g))
                    .Grava();
        }
        GravaEmpenhosCombustivel(g, false);
        g.FechaArquivo(254);
    });
}

namespace {

// A stock figure in whole units, rounded half away from zero.
qint64 Unidades(const Currency &c) {
    return c.Round(0).Raw() / Currency::Scale;
}

// The whole-unit figures of one kind of product in one month: opening, purchases, consumption, closing.
struct TEstoqueMes {
    qint64 Inicial = 0, Entradas = 0, Saidas = 0, Final = 0;
};

// The stock of every kind of product in each month from January to `mes`, out of the purchasing
// module's balance of the entity :EMP, rebuilt month by month: a month before the last takes the
// balance's own figures; the last month (February on) opens with the previous month's computed closing
// stock; December's closing stock is made the balance's year-end stock, the difference going to the
// purchases (the balance's stock higher) or to the consumption (lower). Keyed by "kind|subkind".
QHash<QString, TEstoqueMes> EstoqueMesAMes(TDmArqsBase &g, const QString &subtipo, int mes,
                                           const QVariantMap &p, bool encadeado, bool mesSemLinhaPeloAnterior) {
    QHash<QString, TEstoqueMes> anterior, atual;
    const int ano = g.Exerc.toInt();
    for (int i = 1; i <= mes; ++i) {
        QVariantMap pm = p;
        pm.insert(QStringLiteral("D1"), QDate(ano, i, 1));
        pm.insert(QStringLiteral("D2"), QDate(ano, i, 1).addMonths(1).addDays(-1));
        atual.clear();
        // a kind's figures of month i closed: the opening of a chained month and of the reported one is
        // the previous month's closing, and December's closing is the balance's `saldoFinal`
        auto fecha = [&](const QString &chave, TEstoqueMes e, qint64 saldoFinal) {
            if (i > 1 && (encadeado || i == mes))
                e.Inicial = anterior.value(chave).Final;
            if (i == mes && mes == 12) {
                const qint64 diferenca = saldoFinal - (e.Inicial + e.Entradas - e.Saidas);
                if (diferenca > 0)
                    e.Entradas += diferenca;
                else
                    e.Saidas -= diferenca;
            }
            e.Final = e.Inicial + e.Entradas - e.Saidas;
            return e;
        };
        // chained from January: a kind the month's balance lacks keeps its stock without movement, and
        // a December it is reported in books its closing down to the balance's nothing
        if (encadeado)
            for (auto it = anterior.cbegin(); it != anterior.cend(); ++it)
                atual.insert(it.key(), fecha(it.key(), TEstoqueMes{}, 0));
        g.Conexao()->ForEachRow(
            QStringLiteral(
                "SELECT IIF(PP.TIPOPRO = 'C', '01', '02') AS TIPO, %1 AS SUBTIPO, SUM(B.SALDO_ANTERIOR), "
                "SUM(B.ENTRADA), SUM(B.SAIDA), SUM(B.SALDO_ATUAL) "
                "FROM BALANCETE_COMPRAS(:EMP, :D1, :D2, '___.___.___') B "
                "JOIN TABEMPRESA TE ON TE.EMPRESA = :EMP "
                "JOIN CADEST PP ON PP.CADPRO = B.PRODUTO AND PP.DB = TE.DB "
                "WHERE PP.TIPOPRO IN ('C', 'L') GROUP BY 1, 2")
                .arg(subtipo),
            pm, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                auto unidades = [&](int k) { return Unidades(MoedaDoBanco(r[k])); };
                const QString chave = r[0].toString() + u'|' + r[1].toString();
                TEstoqueMes e;
                e.Inicial = unidades(2);
                e.Entradas = unidades(3);
                e.Saidas = unidades(4);
                atual.insert(chave, fecha(chave, e, unidades(5)));
            });
        // the reported month of a kind the month's balance lacks: nothing moved, its figures read as zeros
        // but for the opening stock, the previous month's closing
        if (mesSemLinhaPeloAnterior && !encadeado && i == mes && i > 1)
            for (auto it = anterior.cbegin(); it != anterior.cend(); ++it)
                if (!atual.contains(it.key()))
                    atual.insert(it.key(), fecha(it.key(), TEstoqueMes{}, 0));
        // a kind the month's balance lacks opens the next month with nothing
        anterior = atual;
    }
    return atual;
}

} // namespace

void GeraMensalECL(TDmArqsBase &g, const QString &mes) {
    GeraMensalECL(g, mes, TOpcoesECL{});
}

void GeraMensalECL(TDmArqsBase &g, const QString &mes, const TOpcoesECL &o) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("ECL"), mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        QVariantMap p;
        const QString ents = ParametrosMensal(g, mes, p);
        // cost centres whose budget unit is missing or not registered, before anything is written
        g.Conexao()->ForEachRow(
            QStringLiteral(
                "SELECT C.EMPRESA, C.CODCCUSTO, C.DESCR FROM CENTROCUSTO C WHERE C.EMPRESA IN (%1) "
                "AND (C.UNIDADE IS NULL OR NOT EXISTS (SELECT 1 FROM TABUNIDADE U WHERE U.DB = "
                "C.DB AND U.PODER = C.PODER AND U.ORGAO = C.ORGAO AND U.UNIDADE = C.UNIDADE)) "
                "ORDER BY C.EMPRESA, C.CODCCUSTO")
                .arg(ents),
            p, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                g.GravaLog(QStringLiteral("L.ECL.0001"),
                           QStringLiteral("Unidade do Centro de Custo Inválida"), QStringLiteral("E"), g.Arq,
                           QStringLiteral("Poder/Orgão/Unidade no Centro de Custo do Compras é Inválido"),
                           QStringLiteral("Entre no Módulo Compras, Clique no menu 05. Cadastros > 05.05 "
                                          "Cadastro de Centro de Custo e informe.") +
                               (o.CentroNaSolucao ? QStringLiteral("  Entidade: ") + r[0].toString() +
                                                        QStringLiteral(" - Cód. ") + r[1].toString() +
                                                        QStringLiteral(" - ") + r[2].toString()
                                                  : QString()),
                           g.Seq);
            });
        // the stock is that of the list's first entity; its organ and the unit of the first cost
        // centre with a plate head every record
        QVariant empresa, orgao;
        g.Conexao()->ForEachRow(
            QStringLiteral("SELECT FIRST 1 E.EMPRESA, E.CODAUDESP FROM TABEMPRESA E WHERE E.EMPRESA IN (%1) "
                           "ORDER BY E.EMPRESA")
                .arg(ents),
            p, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &r) {
                empresa = r[0];
                orgao = r[1];
            });
        p.insert(QStringLiteral("EMP"), empresa);
        const QVariant unidade = g.Conexao()->ExecSQLScalar(
            QStringLiteral("SELECT %1 FROM RDB$DATABASE")
                .arg(SqlUnidadeDoCentro(
                    QStringLiteral("C.EMPRESA IN (%1) AND %2")
                        .arg(ents, o.CentroDePlacaNaoNula ? QStringLiteral("C.PLACA IS NOT NULL")
                                                          : QStringLiteral("TRIM(C.PLACA) <> ''")))),
            p);
        // a product's own figures, to name the ones whose stock runs negative
        const QString ant = QStringLiteral("(B.QTDE_ANT + B.TRANSFE_ANT - B.QTDS_ANT - B.TRANSFS_ANT)");
        const QString fim = QStringLiteral("(B.QTDE_ANT + B.TRANSFE_ANT + B.QTDE_PER + B.TRANSFE_PER - "
                                           "B.QTDS_ANT - B.TRANSFS_ANT - B.QTDS_PER - B.TRANSFS_PER)");
        QHash<QString, TEstoqueMes> porMes;
        if (o.EstoqueMesAMes) {
            // the kinds of product the balance knows over the year; their figures month by month
            p.insert(QStringLiteral("INIANO"), QDate(g.Exerc.toInt(), 1, 1));
            p.insert(QStringLiteral("FIMANO"), QDate(g.Exerc.toInt(), 12, 31));
            AbreConsultaParams(
                g,
                QStringLiteral("SELECT IIF(PP.TIPOPRO = 'C', '01', '02') AS TIPOCOMBUSTIVELLUB, %1 AS "
                               "SUBTIPOCOMBUSTIVELLUB, '' AS NEGATIVOS "
                               "FROM BALANCETE_COMPRAS(:EMP, :INIANO, :FIMANO, '___.___.___') B "
                               "JOIN TABEMPRESA TE ON TE.EMPRESA = :EMP "
                               "JOIN CADEST PP ON PP.CADPRO = B.PRODUTO AND PP.DB = TE.DB "
                               "WHERE PP.TIPOPRO IN ('C', 'L') GROUP BY 1, 2 ORDER BY 1, 2")
                    .arg(SqlTipoCombustivel(QStringLiteral("PP"))),
                p);
            // without the unit of a vehicle cost centre the stock is not looked up (zeros), unless the
            // year takes the blank unit as it is
            if (o.EstoqueSemUnidade || !TextoEmBranco(unidade.toString()))
                porMes = EstoqueMesAMes(g, SqlTipoCombustivel(QStringLiteral("PP")), mes.toInt(), p,
                                        o.EstoqueEncadeado, o.MesSemLinhaPeloAnterior);
        } else
        AbreConsultaParams(
            g,
            QStringLiteral(
                "SELECT X.TIPOCOMBUSTIVELLUB, X.SUBTIPOCOMBUSTIVELLUB, "
                "CAST(SUM(X.QTDE_ANT + X.TRANSFE_ANT) - SUM(X.QTDS_ANT + X.TRANSFS_ANT) AS NUMERIC(18,5)) AS "
                "QTDEINICIAL, SUM(X.QTDE_PER + X.TRANSFE_PER) AS QTDEENTRADACOMPRA, 0 AS QTDEENTRADADOACAO, "
                "SUM(X.QTDS_PER + X.TRANSFS_PER) AS QTDESAIDACONSUMO, 0 AS QTDESAIDADOACAO, "
                "CAST(SUM(X.QTDE_ANT + X.TRANSFE_ANT + X.QTDE_PER + X.TRANSFE_PER) - SUM(X.QTDS_ANT + "
                "X.TRANSFS_ANT + X.QTDS_PER + X.TRANSFS_PER) AS NUMERIC(18,5)) AS QTDEFINAL, "
                "LIST(X.NEGATIVO, ', ') AS NEGATIVOS FROM ("
                "SELECT IIF(PP.TIPOPRO = 'C', '01', '02') AS TIPOCOMBUSTIVELLUB, %1 AS "
                "SUBTIPOCOMBUSTIVELLUB, "
                "IIF(%2 < 0 OR %3 < 0, TRIM(PP.CADPRO) || ' - ' || COALESCE(TRIM(PP.DISC1), ''), NULL) AS "
                "NEGATIVO, B.* "
                "FROM BALANCETE_COMPRAS_ANALITICO(:EMP, '___.___.___', '%', :INI, :FIM, 'N', -1) B "
                "JOIN TABEMPRESA TE ON TE.EMPRESA = :EMP "
                "JOIN CADEST PP ON PP.CADPRO = B.CADPRO AND PP.DB = TE.DB "
                "WHERE PP.TIPOPRO IN ('C', 'L')) X "
                "GROUP BY 1, 2 ORDER BY 1, 2")
                .arg(SqlTipoCombustivel(QStringLiteral("PP")), ant, fim),
            p);
        AbreEmpenhosCombustivel(
            g, ents, p,
            QStringLiteral(
                "(SELECT N.NUMERO FROM PEGA_NUMERO(COALESCE(A.CATEC_ANT2, A.CATEGORIA || A.GRUPO || "
                "A.MODALIDADE || A.ELEMENTO || A.DESDOBRO)) N)"));

        TFDQuery *q = g.CdsSql;
        static const char *const kQuantidades[] = {"QTDEINICIAL",       "QTDEENTRADACOMPRA",
                                                   "QTDEENTRADADOACAO", "QTDESAIDACONSUMO",
                                                   "QTDESAIDADOACAO",   "QTDEFINAL"};
        for (q->First(); !q->Eof(); q->Next()) {
            TRegistroFixo linha(g);
            linha.Anexa("N", "10", 2)
                .Anexa("N", orgao.toString(), 2, "CODORGAO")
                .Anexa("N", unidade.toString(), 2, "CODUNIDADE")
                .Anexa("N", Campo(q, "TIPOCOMBUSTIVELLUB"), 2, "TIPOCOMBUSTIVELLUB")
                .Anexa("N", Campo(q, "SUBTIPOCOMBUSTIVELLUB"), 2, "SUBTIPOCOMBUSTIVELLUB");
            QStringList negativas;
            const TEstoqueMes e = porMes.value(Campo(q, "TIPOCOMBUSTIVELLUB") + u'|' +
                                               Campo(q, "SUBTIPOCOMBUSTIVELLUB"));
            const qint64 doMes[] = {e.Inicial, e.Entradas, 0, e.Saidas, 0, e.Final};
            int k = 0;
            for (const char *campo : kQuantidades) {
                const QString v = o.EstoqueMesAMes
                                      ? QString::number(doMes[k++])
                                      : Inteiro(q->FieldByName(QLatin1String(campo)).AsFloat());
                if (v.startsWith(u'-'))
                    negativas << QStringLiteral("%1 (%2)").arg(QLatin1String(campo), v);
                // the layout has no sign: the digits are written
                linha.Anexa("N", v, 10, QLatin1String(campo));
            }
            if (!negativas.isEmpty()) {
                const QString produtos = Campo(q, "NEGATIVOS").trimmed();
                g.GravaLog(
                    QStringLiteral("NEG.ECL"), QStringLiteral("Estoque negativo de combustível/lubrificante"),
                    QStringLiteral("E"), g.Arq,
                    QStringLiteral("Arquivo %1, linha %2, tipo %3, subtipo %4: quantidade negativa em %5, "
                                   "gravada sem o sinal.")
                            .arg(g.Arq)
                            .arg(g.Seq)
                            .arg(Campo(q, "TIPOCOMBUSTIVELLUB"), Campo(q, "SUBTIPOCOMBUSTIVELLUB"),
                                 negativas.join(QStringLiteral(", "))) +
                        // the month-by-month stock has the kind's figures only, not its products'
                        (o.EstoqueMesAMes ? QString()
                                          : QStringLiteral(" Produtos: %1.")
                                                .arg(produtos.isEmpty()
                                                         ? QStringLiteral("(nenhum produto com estoque negativo)")
                                                         : produtos)),
                    QStringLiteral("Entre no Módulo Compras e corrija as entradas e saídas dos produtos no "
                                   "estoque, depois gere o arquivo novamente."),
                    g.Seq);
            }
            linha.Anexa(CampoSequencia(g)).Grava();
        }
        if (!q->IsEmpty())
            GravaEmpenhosCombustivel(g, true);
        g.FechaArquivo(68);
    });
}
