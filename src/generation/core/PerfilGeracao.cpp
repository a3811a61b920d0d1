/*
 * Supplies the file lists of the 2026 generation and works out which file codes a run writes, and
 * in what order. Padrao2026 turns literals of the form "code - title" into the four lists of a
 * profile, one per generation type. Arquivos picks the list of a type, and OrdemSemLista reduces
 * it to codes, rearranging the monthly ones as the profile's own fields ask. The order of the
 * literals therefore matters, as it becomes the order of the run. CodigoDoItem goes the other way,
 * from a check-list text back to its code.
 */
#include "generation/core/PerfilGeracao.h"

namespace {

// Splits at the first " - " only, so a title may hold the separator too: "LPP - ARQUIVO DAS LEIS
// DO PPA - PLANO PLURIANUAL" gives the code "LPP" and keeps the rest whole. Each entry must have
// the separator, and TArquivoLeiaute::Item() joins the two parts back into the same text.
QList<TArquivoLeiaute> Lista(const QStringList &itens) {
    QList<TArquivoLeiaute> out;
    for (const QString &i : itens) {
        const int p = i.indexOf(QStringLiteral(" - "));
        out.append({i.left(p), i.mid(p + 3)});
    }
    return out;
}

} // namespace

// The type must match exactly, accent and upper case included. The reference points into this
// profile, so it must not be used after the profile is gone.
const QList<TArquivoLeiaute> &TPerfilGeracao::Arquivos(const QString &tipo) const {
    // Static because a reference to it is returned; an unknown type thus yields an empty list and
    // no error.
    static const QList<TArquivoLeiaute> nenhum;
    if (tipo == TiposGeracao::LOA)
        return ArquivosLOA;
    if (tipo == TiposGeracao::Mensal)
        return ArquivosMensal;
    if (tipo == TiposGeracao::Folha)
        return ArquivosFolha;
    if (tipo == TiposGeracao::Balanco)
        return ArquivosBalanco;
    return nenhum;
}

// Sets the year, the lists and one monthly move; every other switch keeps the default given in the
// struct. The result is a separate value, so a caller can change it without touching other
// profiles.
TPerfilGeracao TPerfilGeracao::Padrao2026() {
    TPerfilGeracao p;
    p.Exercicio = 2026;
    p.ArquivosLOA = Lista({
        QStringLiteral("IDE - ARQUIVO DE IDENTIFICAÇÃO"),
        QStringLiteral("ORGAO - ARQUIVO DOS ORGÃOS"),
        QStringLiteral("UOC - ARQUIVO DAS UNIDADES ORÇAMENTÁRIAS"),
        QStringLiteral("ISI - ARQUIVO DE INFORMAÇÕES DO SISTEMA DE INFORMÁTICA"),
        QStringLiteral("LPP - ARQUIVO DAS LEIS DO PPA - PLANO PLURIANUAL"),
        QStringLiteral("PRO - ARQUIVO DOS PROGRAMAS DO PPA"),
        QStringLiteral("AMP - ARQUIVO DAS AÇÕES E METAS DO PPA"),
        QStringLiteral("LDO - ARQUIVO DAS LEIS DE DIRETRIZES ORÇAMENTÁRIAS E METAS FISCAIS"),
        QStringLiteral("LOC - ARQUIVO DAS LEIS DO ORÇAMENTO E PERCENTUAIS"),
        QStringLiteral("REC - ARQUIVO DAS RECEITAS DO ORÇAMENTO"),
        QStringLiteral("DSP - ARQUIVO DAS DESPESAS DO ORÇAMENTO"),
    });
    // Several codes, such as IDE and REC, also occur under other types with their own titles, so a
    // code identifies a file only together with its type.
    p.ArquivosMensal = Lista({
        QStringLiteral("IDE - IDENTIFICAÇÃO DO MUNICÍPIO"),
        QStringLiteral("ORGAO - ARQUIVO DO ÓRGÃO"),
        QStringLiteral("ISI - ARQUIVO DE INFORMAÇÕES DO SISTEMA DE INFORMÁTICA"),
        QStringLiteral("UOC - ARQUIVO DAS UNIDADES ORÇAMENTÁRIAS"),
        QStringLiteral("REC - ARQUIVO DAS RECEITAS"),
        QStringLiteral("ARE - ARQUIVO DE ANULAÇÃO DE RECEITAS"),
        QStringLiteral("AOC - ARQUIVO DAS ALTERAÇÕES ORÇAMENTÁRIAS"),
        QStringLiteral("COB - ARQUIVO DO CADASTRO DE OBRAS EM ANDAMENTO"),
        QStringLiteral("EMP - ARQUIVO DOS EMPENHOS DO MÊS"),
        QStringLiteral("ANL - ARQUIVO DE ANULAÇÃO DE EMPENHOS"),
        QStringLiteral("EOC - VÍNCULO DE EMPENHO EXISTENTE COM OBRA E/OU CONTRATO"),
        QStringLiteral("LQD - ARQUIVO DA LIQUIDAÇÃO DE DESPESA"),
        QStringLiteral("ALQ - ARQUIVO DE ANULAÇÃO DA LIQUIDAÇÃO DE DESPESA"),
        QStringLiteral("EXT - ARQUIVO DAS EXTRAORÇAMENTÁRIAS"),
        QStringLiteral("AEX - ARQUIVO DE ANULAÇÃO DAS EXTRAORÇAMENTÁRIAS"),
        QStringLiteral("OPS - ARQUIVO DAS ORDENS DE PAGAMENTO"),
        QStringLiteral("AOP - ARQUIVO DAS ANULAÇÕES DAS ORDENS DE PAGAMENTO"),
        QStringLiteral("RSP - ARQUIVO DOS MOVIMENTOS DE RESTOS A PAGAR"),
        QStringLiteral("CON - ARQUIVO DOS CONTRATOS"),
        QStringLiteral("CTB - ARQUIVO DAS CONTAS BANCÁRIAS E CAIXA (DISPONÍVEL)"),
        QStringLiteral("TRB - ARQUIVO DAS TRANSFERÊNCIAS BANCÁRIAS"),
        QStringLiteral("CVC - ARQUIVO DO CADASTRO DE VEÍCULOS EM SITUAÇÃO DE CONSUMO / COMBUSTÍVEL"),
        QStringLiteral("ECL - ARQUIVO DE ESTOQUE DE COMBUSTÍVEL/LUBRIFICANTE"),
        QStringLiteral("TFR - TRANSFERÊNCIA DE FONTES DE RECURSOS NAS CONTAS BANCÁRIAS"),
        QStringLiteral("DFR - ARQUIVO DE DETALHAMENTO DA FONTE DE RECURSO"),
        QStringLiteral("DIC - ARQUIVO DA DÍVIDA CONSOLIDADA"),
        QStringLiteral("DCL - ARQUIVO DE DADOS COMPLEMENTARES À LRF"),
        QStringLiteral("PAR - ARQUIVO DE PROJEÇÃO ATUARIAL DO RPPS"),
        QStringLiteral("AAL - ARQUIVO DE ALTERAÇÃO DE ÓRGÃO/UNIDADE"),
        QStringLiteral("PCT - ARQUIVO DO PLANO DE CONTAS"),
        QStringLiteral("LNC - ARQUIVO DE LANÇAMENTOS CONTÁBEIS"),
        QStringLiteral("DMR - DECRETO MUNICIPAL REGULAMENTADOR DO PREGÃO / REGISTRO DE PREÇOS"),
        QStringLiteral("ABL - ABERTURA DA LICITAÇÃO"),
        QStringLiteral("RPL - RESPONSÁVEIS PELA LICITAÇÃO"),
        QStringLiteral("HBL - HABILITAÇÃO DA LICITAÇÃO"),
        QStringLiteral("JGL - JULGAMENTO DA LICITAÇÃO"),
        QStringLiteral("HML - HOMOLOGAÇÃO DA LICITAÇÃO"),
        QStringLiteral("PRL - PARECER DA LICITAÇÃO"),
        QStringLiteral("ARP - ADESÃO A REGISTRO DE PREÇOS"),
        QStringLiteral("DSI - DISPENSA OU INEXIGIBILIDADE"),
    });
    p.ArquivosFolha = Lista({QStringLiteral("EFP - ARQUIVO DOS EMPENHOS DA FOLHA DE PAGAMENTO")});
    p.ArquivosBalanco = Lista({
        QStringLiteral("IDE - IDENTIFICAÇÃO DO MUNICÍPIO"),
        QStringLiteral("ORGAO - ARQUIVO DOS ÓRGÃOS"),
        QStringLiteral("ISI - ARQUIVO DE INFORMAÇÕES DO SISTEMA DE INFORMÁTICA"),
        QStringLiteral("REC - ARQUIVO DAS RECEITAS DO ANO"),
        QStringLiteral("DES - ARQUIVO DAS DESPESAS DO ANO"),
        QStringLiteral("AFD - ARQUIVO DO ATIVO FINANCEIRO DISPONÍVEL"),
        QStringLiteral("AFR - ARQUIVO DO ATIVO FINANCEIRO REALIZÁVEL"),
        QStringLiteral("APB - ARQUIVO DO ATIVO PERMANENTE DOS BENS (MÓVEIS, IMÓVEIS E NATUREZA INDUSTRIAL)"),
        QStringLiteral("ROP - ARQUIVO DA RELAÇÃO DE OBRAS PÚBLICAS"),
        QStringLiteral(
            "APC - ARQUIVO DO ATIVO PERMANENTE/CRÉDITOS (DÍV. ATIVA TRIB, NÃO TRIB, VALORES E DIVERSOS)"),
        QStringLiteral("PFR - ARQUIVO DOS RESTOS A PAGAR E SERVIÇO DA DÍVIDA A PAGAR"),
        QStringLiteral("PFD - ARQUIVO DO PASSIVO FINANCEIRO DEPÓSITOS, DÉBITOS TESOURARIA E DIVERSOS"),
        QStringLiteral("PPD - ARQUIVO DO PASSIVO PERMANENTE (DÍVIDA FUNDADA INTERNA E EXTERNA, E DIVERSOS)"),
        QStringLiteral("REP - ARQUIVO DOS RESULTADOS DO EXERCÍCIO"),
        QStringLiteral("COM - ARQUIVO DO ATIVO E PASSIVO COMPENSADOS"),
        QStringLiteral("BLP - ARQUIVO DO BALANÇO PATRIMONIAL"),
        QStringLiteral("DDA - DETALHAMENTO DA DÍVIDA ATIVA"),
        QStringLiteral("BAC - BALANCETE ANUAL CONSOLIDADO"),
    });
    // The first code of the pair is the one that moves and the second is the one it must follow.
    p.MensalSemListaApos = {{QStringLiteral("DMR"), QStringLiteral("ECL")}};
    return p;
}

// Gives the codes in list order, which is final for every type but the monthly one. There DMR,
// listed between LNC and ABL, moves up between ECL and TFR.
QStringList TPerfilGeracao::OrdemSemLista(const QString &tipo) const {
    QStringList codigos;
    for (const TArquivoLeiaute &a : Arquivos(tipo))
        codigos << a.Codigo;
    if (tipo != TiposGeracao::Mensal)
        return codigos;
    // A full order replaces the list altogether: the moves below are not applied to it, and its
    // codes are not compared with ArquivosMensal.
    if (!MensalSemListaOrdem.isEmpty())
        return MensalSemListaOrdem;
    // Pairs are applied one after the other, so when two codes are sent after the same one, the
    // later pair ends up nearest to it.
    for (const auto &[codigo, apos] : MensalSemListaApos) {
        const qsizetype de = codigos.indexOf(codigo);
        // A list without either code stays as it is. Without the second test a missing anchor
        // would give -1 + 1 = 0 and send the code to the front.
        if (de < 0 || codigos.indexOf(apos) < 0)
            continue;
        codigos.removeAt(de);
        // The anchor is looked up again after the removal, which shifts the later entries down by
        // one. Here DMR leaves index 31, ECL stays at 22 and DMR goes in at 23.
        codigos.insert(codigos.indexOf(apos) + 1, codigo);
    }
    return codigos;
}

// Cuts at the first hyphen even without spaces around it, unlike Lista, so file codes must not
// contain one. For example, "emp - Empenhos" gives "EMP".
QString CodigoDoItem(const QString &item) {
    const int p = item.indexOf(u'-');
    // An entry that begins with a hyphen also gives an empty code, so the caller cannot tell the
    // two cases apart.
    if (p < 0)
        return QString();
    return item.left(p).toUpper().trimmed();
}
