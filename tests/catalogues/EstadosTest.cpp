// The state lists that only add and rewrite: rows per table after a first and a second run, and the
// rows the court's tables quote, per state and branch; guards of several codes; notices; a block's
// own failure message.
#include "CatalogosFixture.h"

namespace {

// A row that must exist after seeding, with its exact text. SqlCitada picks the query from Tabela,
// so a table name it does not test for falls through to its last query, the one on FONINDUSO.
struct TLinhaCitada {
    const char *Tabela;
    const char *Codigo; // FONRO: the number; VINCODIGO: "group.code"
    // The whole expected text, compared character for character: blanks at the end, double spaces
    // and odd spellings in kCasos are part of the expectation and must not be tidied. An empty
    // text means that the row exists with an empty, not a null, description.
    const char *Texto;
};

// One state and exercise on an otherwise empty set of catalogues. UF and Ano feed Semear and also
// form the test's name, so a pair may appear once in kCasos.
struct TCasoEstado {
    const char *UF;
    // Kept as text because it goes unchanged into the client's MEXER column through Semear and
    // Cliente.
    const char *Ano;
    // FONINDUSO, FONGRUPO, VINGRUPO, VINCODIGO, FONCODIGO, FONRO
    int Linhas[6];
    // Samples, not the full list: Linhas proves how many rows there are, these prove that chosen
    // codes carry the right text.
    std::vector<TLinhaCitada> Citadas;
};

// GoogleTest finds this overload beside the type and prints, for example, "RN 2019" for a failing
// parameter; without it the parameter would be shown as raw bytes.
void PrintTo(const TCasoEstado &c, std::ostream *os) {
    *os << c.UF << ' ' << c.Ano;
}

// The order is a contract with TCasoEstado::Linhas, which is read by the same index: RN 2021 with
// {2, 57, 0, 0, 4, 0} means 2 rows in FONINDUSO, 57 in FONGRUPO and 4 in FONCODIGO. Other tests
// walk the same array to empty, photograph or lock the catalogues, so a name added here reaches
// them too.
const char *const kTabelas[6] = {"FONINDUSO", "FONGRUPO", "VINGRUPO", "VINCODIGO", "FONCODIGO", "FONRO"};

// Each entry runs as a test of its own on a fresh database, so the six numbers are totals for
// entity 1, default rows included. RN 2019 shows the sum: 54 groups with their code "000" plus 23
// link codes, less the pair (117, 000) counted in both, give 76 rows in VINCODIGO. A code added to
// a state's list changes the total here and often in other tests that repeat it.
const TCasoEstado kCasos[] = {
    // RN: 54 groups, each with its code "000", and 23 link codes of which (117, 000) is a default one
    {"RN",
     "2019",
     {2, 0, 54, 76, 0, 0},
     {{"VINGRUPO", "001", "Recursos Ordinários"},
      {"VINGRUPO", "116", "Transferências do FUNDEB - Destinação 40%"},
      {"VINGRUPO", "410",
       "Recursos vinculados ao RPPS - Plano Previdenciário - Defensoria Pública do Estado"},
      {"VINCODIGO", "420.000",
       "Recursos vinculados ao RPPS - Plano Financeiro - Defensoria Pública do Estado"},
      {"VINCODIGO", "410.211",
       "Recursos vinculados ao RPPS - Plano Previdenciário - Poder Legislativo - Assembléia legislativa"}}},
    {"RN",
     "2020",
     {2, 0, 57, 63, 0, 0},
     {{"VINGRUPO", "560",
       "Transferências da União – inciso I do art. 5º da Lei Complementar 173/2020. - Recursos de Exercícios "
       "Anteriores"},
      {"VINCODIGO", "117.000", "Transferências do FUNDEB - Complementação da União -Entrada de Recursos"},
      {"VINGRUPO", "117", "Transferências do FUNDEB - Complementação da União - Entrada de Recursos"}}},
    {"RN",
     "2021",
     {2, 57, 0, 0, 4, 0},
     {{"FONGRUPO", "560", "Transferências da União – inciso I do art. 5º da Lei Complementar173/2020."},
      {"FONGRUPO", "990", "Outras destinações vinculadas de recursos"},
      {"FONCODIGO", "2100", "Recursos destinados ao enfrentamento da COVID-19 no bojo da ação 21C0"}}},
    {"RN",
     "2022",
     {3, 79, 0, 0, 20, 0},
     {{"FONCODIGO", "0000", "Recursos Ordinários"},
      {"FONCODIGO", "1111",
       "Benefícios Previdenciários - Poder Executivo - Fundo em Capitalização (Plano Previdenciário)"},
      {"FONGRUPO", "711", "Demais Transferências Obrigatórias não Decorrentes de Repartições de Receitas."},
      {"FONINDUSO", "9", "Recursos Condicionados"}}},
    {"RN", "2023", {3, 84, 0, 0, 21, 0}, {{"FONCODIGO", "0000", "Não se aplica"}}},
    {"RN",
     "2024",
     {3, 88, 0, 0, 21, 0},
     {{"FONGRUPO", "721",
       "Transferências da União Referentes a Cessão Onerosa de Petróleo – Lei  nº 13.885/2019"}}},
    {"RN", "2025", {3, 94, 0, 0, 40, 0}, {{"FONGRUPO", "804", "Demais Recursos Previdenciários"}}},
    {"RR", "2018", {0, 43, 0, 0, 0, 0}, {{"FONGRUPO", "970", "Recursos extraorçamentários"}}},
    {"RR",
     "2019",
     {2, 52, 0, 0, 0, 6},
     {{"FONRO", "2014", "Recursos de 2014 Não Comprometidos (Livres)"},
      {"FONRO", "0", "Recursos do Exercício Corrente ou Recursos de Exercícios Anteriores Comprometidos"},
      {"FONGRUPO", "990", "Outros Recursos Vinculados"}}},
    {"RR", "2021", {2, 54, 0, 0, 0, 6}, {{"FONRO", "2016", "Recursos de 2016 Não Comprometidos (Livres)"}}},
    {"RR",
     "2022",
     {3, 78, 42, 42, 26, 1},
     {{"FONCODIGO", "2123",
       "Benefícios Previdenciários - Tribunal de Contas dos Municípios - Fundo em Repartição (Plano "
       "Previdenciário)"},
      {"VINCODIGO", "100.000", "GERAL"}}},
    {"RR", "2024", {3, 88, 42, 42, 28, 1}, {{"FONCODIGO", "0000", "Não se aplica"}}},
    {"RR",
     "2025",
     {3, 96, 42, 42, 40, 1},
     {{"FONGRUPO", "762", "Recursos de Alienação de Ativos – Cessão de Direitos Creditórios"}}},
    {"RR",
     "2026",
     {3, 98, 42, 42, 42, 1},
     {{"FONGRUPO", "863", "Recursos a distribuir - Comitê Gestor IBS"}}},
    {"PB",
     "2018",
     {0, 2, 0, 0, 37, 0},
     {{"FONGRUPO", "1", "Recursos do Exercício Corrente "},
      {"FONCODIGO", "970", "Recursos extraorçamentários"}}},
    {"PB", "2021", {0, 2, 0, 0, 58, 0}, {{"FONCODIGO", "993", ""}}},
    {"PB", "2022", {3, 83, 42, 42, 26, 1}, {{"FONCODIGO", "0000", "Recursos Ordinários"}}},
    {"PB", "2023", {3, 86, 42, 42, 28, 1}, {{"FONCODIGO", "0000", "Não se Aplica"}}},
    {"PB",
     "2025",
     {3, 96, 42, 42, 48, 1},
     {{"FONCODIGO", "2306", "Identificação dos investimentos em universidades estaduais - Propag"}}},
    {"PB",
     "2026",
     {3, 97, 42, 42, 50, 1},
     {{"FONGRUPO", "863", "Recursos a Distribuir - Comitê Gestor IBS"}}},
    {"TO",
     "2022",
     {3, 73, 0, 0, 37, 1},
     {{"FONCODIGO", "3110", "Emendas Individuais"}, {"FONRO", "0", ""}, {"FONCODIGO", "9015", ""}}},
    {"TO",
     "2024",
     {3, 87, 0, 0, 37, 1},
     {{"FONGRUPO", "604",
       "Transferências provenientes do Governo Federal destinadas ao vencimento dos agentes comunitários de "
       "saúde e dos agentes de combate às endemias "}}},
    {"TO",
     "2025",
     {3, 95, 0, 0, 59, 1},
     {{"FONCODIGO", "2306", "Identificação dos investimentos em saneamento – Propag"}}},
    {"SE",
     "2021",
     {0, 0, 0, 0, 0, 194},
     {{"FONRO", "10015173", "Exercício Corrente - Auxílio Financeiro LC 173/2020"},
      {"FONRO", "29903120",
       "Exercícios Anteriores - Transferências da União decorrentes de emendas parlamentares de bancada."}}},
    {"SE",
     "2022",
     {0, 0, 0, 0, 0, 297},
     {{"FONRO", "98800000", "Recursos Condicionados - Recursos próprios dos consórcios"}}},
    {"SE",
     "2023",
     {0, 0, 0, 0, 0, 333},
     {{"FONRO", "95500000", "Transferência do Salário-Educação"},
      {"FONRO", "98981401",
       "Recursos Condicionados - Transferências da União para ações emergenciais destinadas ao setor "
       "cultural"}}},
    {"AL",
     "2022",
     {0, 0, 0, 0, 0, 200},
     {{"FONRO", "27077071", "Transferências da União – inciso I do art. 5º da Lei Complementar 173/2020"},
      {"FONRO", "28990000", "Exercícios Anteriores - Outros Recursos Vinculados"}}},
    {"BA", "2021", {0, 0, 0, 0, 1, 0}, {{"FONCODIGO", "55", "TRANSFERÊNCIA ESPECIAL DA UNIÃO - EMENDAS"}}},
    {"BA",
     "2023",
     {3, 86, 0, 0, 1, 28},
     {{"FONRO", "1122",
       "Benefícios Previdenciários - Tribunal de Contas – Fundo em Capitalização (Plano Previdenciário)"},
      {"FONGRUPO", "605",
       "Assistência financeira da União destinada à complementação ao pagamento dos pisos salariais para "
       "profissionais da enfermagem."}}},
    {"BA",
     "2024",
     {3, 89, 0, 0, 1, 28},
     {{"FONGRUPO", "503", "Apoio financeiro da União em decorrência de estado de calamidade pública"}}},
    {"BA",
     "2026",
     {3, 93, 0, 0, 1, 30},
     {{"FONRO", "3140",
       "Identificação das Transferências da União decorrentes de emendas parlamentares de relator"}}},
    {"PA",
     "2018",
     {0, 0, 0, 0, 0, 86},
     {{"FONRO", "1114", "Transferências do FUNDEB - Complementação da União%"},
      {"FONRO", "20012017", "Recursos Ordinários - Exerc.Ant."},
      {"FONRO", "29902017", "Outras Destinações Vinculadas de Recursos - Exerc.Ant."}}},
    {"PA", "2020", {0, 0, 0, 0, 0, 151}, {{"FONRO", "99999999", "Inválido!"}}},
    {"PA", "2021", {0, 0, 0, 0, 0, 185}, {{"FONRO", "25500000", "Transferência Especial da União"}}},
    {"PA", "2022", {0, 0, 0, 0, 0, 189}, {{"FONRO", "28990000", "Outros Recursos Vinculados"}}},
    {"PA",
     "2024",
     {0, 0, 0, 0, 0, 222},
     {{"FONRO", "17003230",
       "Identificação das Transferências da União decorrentes de emendas parlamentares do relator do "
       "orçamento"}}},
    {"PA",
     "2025",
     {0, 0, 0, 0, 0, 274},
     {{"FONRO", "28995001",
       "Identificação das receitas de compensação de precatórios com dívida ativa - Art. 105 ADCT - CF, de "
       "1988."}}},
    {"PE",
     "2021",
     {0, 0, 0, 0, 0, 61},
     {{"FONRO", "1", "Recursos Ordinários"}, {"FONRO", "990", "Outros Recursos Vinculados"}}},
    {"GO",
     "2021",
     {0, 2, 59, 59, 56, 0},
     {{"FONCODIGO", "00", "Recursos Ordinários"},
      {"FONCODIGO", "94", "Outras Receitas Não-Primárias"},
      {"FONCODIGO", "03",
       "Contribuição para o Regime Próprio de Previdência Social - RPPS (patronal, servidores e compensação "
       "financeira)"}}},
    {"GO",
     "2022",
     {0, 2, 76, 76, 70, 0},
     {{"FONGRUPO", "2", "Recursos do Tesouro - Exercícios Anteriores"},
      {"VINCODIGO", "097.000", "Assistência financeira para complementação piso - enfermagem"},
      {"FONCODIGO", "95", "Piso de Atenção Primária em Saúde "}}},
    {"GO",
     "2024",
     {0, 2, 76, 76, 71, 0},
     {{"FONCODIGO", "87", "Transferências do FUNDEB  - Complementação da União - VAAR"}}},
    {"GO",
     "2025",
     {0, 2, 76, 76, 72, 0},
     {{"FONCODIGO", "49", "Transferências de Recursos do Fundeb destinados à criação de matrículas em ETI"}}},
    {"MA", "2022", {3, 79, 0, 0, 0, 0}, {{"FONINDUSO", "9", "Recursos Recursos condicionado"}}},
    {"MA", "2023", {3, 86, 0, 0, 0, 0}, {{"FONGRUPO", "898", "Recursos a Classificar"}}},
    {"MA",
     "2024",
     {3, 88, 0, 0, 0, 0},
     {{"FONGRUPO", "720",
       "Transferências da União Referentes às participações na exploração de Petróleo e Gás Natural "
       "destinadas ao FEP - Lei 9.478/1997"}}},
    {"MA",
     "2025",
     {3, 97, 0, 0, 0, 0},
     {{"FONGRUPO", "763", "Recursos próprios dos estados vinculados ao Propag – LC nº 212/2025"}}},
    {"MA", "2026", {3, 98, 0, 0, 0, 0}, {{"FONGRUPO", "863", "Recursos a distribuir - Comitê Gestor IBS"}}},
    {"MT",
     "2023",
     {9, 3, 0, 0, 86, 30},
     {{"FONCODIGO", "898", "Recursos a Classificar "},
      {"FONRO", "801",
       "poio financeiro para mitigação dos efeitos financeiros decorrentes da pandemia causada pelo "
       "Coronavírus"},
      {"FONINDUSO", "3", "Recursos Vinculados à Saude"}}},
    {"MT",
     "2024",
     {9, 3, 0, 0, 88, 34},
     {{"FONRO", "805",
       "Transferências de recursos em razão da redução das receitas do FPM (Art. 1, VI, LC 201/2023)"}}},
    {"MT",
     "2025",
     {9, 3, 0, 0, 94, 37},
     {{"FONRO", "3140000",
       "Identificação das Transferências da União decorrentes de emedas parlamentares de relator"},
      {"FONRO", "801",
       "Apoio financeiro para mitigação dos efeitos financeiros decorrentes da pandemia causada pelo "
       "Coronavírus"}}},
    {"AM",
     "2025",
     {3, 96, 0, 0, 49, 1},
     {{"FONCODIGO", "5001",
       "Identificação das receitas de compensação de precatórios com dívida ativa - Art. 105 ADCT - CF, de "
       "1988."},
      {"FONGRUPO", "722",
       "Transferências do Fundo de Equalização Federativa (FEF) - LC nº 212/2025 - Propag"}}},
    // the blocks that also delete and re-code, on databases that hold nothing else
    {"PI",
     "2014",
     {0, 22, 26, 26, 0, 0},
     {{"FONGRUPO", "001", "TESOURO"}, {"VINCODIGO", "110.000", "GERAL - Convênios/entidades/fundos"}}},
    {"PI", "2018", {0, 34, 22, 22, 0, 0}, {{"FONGRUPO", "240", "Royalties do Petróleo destinados à Saúde "}}},
    {"PI",
     "2019",
     {2, 44, 28, 28, 0, 0},
     {{"FONINDUSO", "2", "Recursos de Exercícios Anteriores Não Comprometidos (Livres)"}}},
    {"MG",
     "2019",
     {5, 16, 38, 38, 2, 0},
     {{"VINGRUPO", "060", "TRANSF.UNIÃO-BÔNUS ASS.CONTR. PART.PROD."},
      {"VINGRUPO", "053", "SUS - BLOCO INVESTIMENTO"}}},
    {"MG",
     "2020",
     {5, 16, 40, 40, 2, 0},
     {{"FONGRUPO", "00", "RECURSOS ORDINÁRIOS"}, {"FONCODIGO", "02", "RECURSOS DO EXERCÍCIO ANTERIOR"}}},
    {"MG", "2021", {5, 16, 47, 47, 2, 0}, {{"VINGRUPO", "068", "TRANSF. ESPECIAL DO ESTADO - BRUMADINHO"}}},
    {"MG",
     "2022",
     {5, 16, 75, 75, 2, 0},
     {{"VINGRUPO", "000", "RECURSOS NÃO VINCULADOS DE IMPOSTOS"},
      {"VINGRUPO", "087", "TRANSF ESTADOS - ROYALTIES PETRÓL. E GÁS"}}},
    {"MA", "2018", {0, 5, 0, 0, 25, 27}, {{"FONGRUPO", "9", "Recursos condicionados"}}},
    {"MA",
     "2019",
     {0, 5, 0, 0, 29, 24},
     {{"FONCODIGO", "31",
       "Transferências Fundo a Fundo de Recursos do SUS provenientes dos Governos Municipais "},
      {"FONRO", "99", "Outras aplicações"}}},
    {"MA",
     "2020",
     {0, 2, 0, 0, 30, 67},
     {{"FONRO", "135000099", "Outras Aplicações"},
      {"FONCODIGO", "34", "Transferências Fundo a Fundo de Recursos do SUS"}}},
    // MA 2021: the groups and sources of 2020 and the details the court's table names
    {"MA",
     "2021",
     {0, 2, 0, 0, 30, 8},
     {{"FONRO", "1118", "Transferências do FUNDEB 70% – Complementação da União - VAAT"},
      {"FONRO", "1001", "Recursos Ordinários - Recursos do Exercício Corrente"},
      {"FONRO", "2979", "Outros recursos extraorçamentários"},
      {"FONCODIGO", "31", "Transferências de Recursos do Estado para a Assistência Social "},
      {"FONCODIGO", "35", "Cessão Onerosa do Bônus de Assinatura do Pré-Sal"}}},
    {"MT", "2015", {6, 3, 0, 0, 29, 43}, {{"FONCODIGO", "94", "Remuneração de Depósitos Bancários"}}},
    {"MT", "2018", {8, 3, 0, 0, 33, 43}, {{"FONINDUSO", "9", "Outras Contrapartidas"}}},
    {"MT", "2019", {8, 2, 0, 0, 42, 43}, {{"FONRO", "21000", "Atenção Especializada"}}},
    {"MT",
     "2020",
     {8, 2, 0, 0, 46, 49},
     {{"FONRO", "112000", "Benefícios previdenciários - Poder Legislativo"}}},
    {"RO",
     "2022",
     {7, 3, 0, 0, 79, 26},
     {{"FONCODIGO", "573", "Royalties do Petróleo e Gás Natural Vinculados à Educação"},
      {"FONCODIGO", "761", "Recursos vinculados ao Fundo de Combate e Erradicação da Pobreza"}}},
    {"RO",
     "2023",
     {7, 3, 0, 0, 86, 28},
     {{"FONCODIGO", "753", "\u00a0Recursos Provenientes de Taxas, Contribuições e Preços Públicos"}}},
    {"RO",
     "2024",
     {5, 3, 0, 0, 88, 34},
     {{"FONINDUSO", "15", "Receita de impostos e de transferência de impostos - SAÚDE"}}},
    {"RO",
     "2026",
     {5, 3, 0, 0, 95, 48},
     {{"FONRO", "1071",
       "Identificação do percentual aplicado na criação de matrículas em tempo integral (ETI) na educação "
       "básica"}}},
    {"RS", "2023", {0, 3, 0, 0, 86, 28}, {{"FONCODIGO", "0899", "Outros Recursos Vinculados"}}},
    {"RS",
     "2024",
     {0, 3, 0, 0, 89, 36},
     {{"FONCODIGO", "0502", "Recursos não vinculados da compensação de impostos"}}},
    {"RS",
     "2025",
     {0, 0, 0, 0, 6, 0},
     {{"FONCODIGO", "2762", "RECURSOS DE ALIENAÇÃO DE ATIVOS - CESSÃO DE DIREITOS CREDITÓRIOS"}}},
    {"SP",
     "2021",
     {0, 17, 117, 133, 0, 0},
     {{"FONGRUPO", "08", "EMENDAS PARLAMENTARES INDIVIDUAIS"},
      {"VINCODIGO", "610.000", "RPPS-CONTRIBUIÇÕES"}}},
    {"SP",
     "2023",
     {0, 17, 113, 137, 0, 0},
     {{"FONGRUPO", "08", "EMENDAS PARL. INDIVIDUAIS/LEGIS.MUNIC."},
      {"VINCODIGO", "260.701", "FUNDEB-Complementação da União-VAAF"},
      {"VINCODIGO", "800.000", "TRANSF.UNIÃO DEC. EMENDA PARL.IND-Convênios/entidades/fundos"},
      {"VINCODIGO", "302.000", "ATENÇÃO DE MÉDIA/ALTA COMPLEX.AMBUL/HOSP"}}},
    {"SP",
     "2025",
     {0, 17, 116, 140, 0, 0},
     {{"VINCODIGO", "800.000",
       "TRANSF.UNIÃO DEC. EMENDA PARL.IND-FINALIDADE DEFINIDA-Convênios/entidades/fundos"},
      {"VINGRUPO", "803", "TRANSF.ESTADO DECORRENTES EMENDA PARL.IND"}}},
    {"PI",
     "2020",
     {2, 51, 28, 28, 0, 12},
     {{"FONRO", "9130",
       "Recurso oriundos das transferênciasdescorrentes da alínea \"b\" do inciso I do art. 5º da Lei "
       "Complementar nº173/2020"},
      {"FONGRUPO", "117", "Transferências do FUNDEB – Complementação da União"}}},
    {"PI",
     "2021",
     {2, 54, 31, 31, 0, 13},
     {{"FONGRUPO", "129", "Transferências do FUNDEB - Complementação da União – VAAT"},
      {"VINGRUPO", "118", "Transferências do FUNDEB 70% – Complementação da União – VAAT"}}},
    {"PI",
     "2022",
     {3, 81, 9, 9, 0, 9},
     {{"FONRO", "1111",
       "Benefícios Previdenciários - Poder Executivo - Fundo em Capitalização (Plano Previdenciário)."},
      {"VINGRUPO", "999", "Não se aplica"}}},
    {"PI",
     "2023",
     {3, 86, 9, 9, 0, 13},
     {{"FONGRUPO", "898", "Recursos a Classificar (NÃO PASSÍVEL DE EXECUÇÃO ORÇAMENTÁRIA)"}}},
    {"PI",
     "2024",
     {3, 88, 9, 9, 0, 13},
     {{"FONGRUPO", "720",
       "Transferências da União Referentes às participações na exploração de Petróleo e Gás Natural "
       "destinadas ao FEP - Lei 9.478/1997"}}},
    {"PI",
     "2025",
     {3, 95, 9, 9, 0, 24},
     {{"FONRO", "7005", "Juros de Mora do Precatório do FUNDEF ou do FUNDEB (2007- 2020)"}}},
    {"PI",
     "2026",
     {3, 97, 11, 11, 0, 25},
     {{"VINGRUPO", "232", "FUNDEB - Profissionais da Educação Básica + ETI"},
      {"FONGRUPO", "863",
       "Recursos a Distribuir - Comitê Gestor IBS (NÃO PASSÍVEL DE EXECUÇÃO ORÇAMENTÁRIA)"}}},
    {"MS",
     "2019",
     {0, 2, 46, 46, 56, 0},
     {{"VINGRUPO", "036", "Remuneração de Depósitos Bancários - FUNDEB 60%"},
      {"FONCODIGO", "94", "Outras Receitas Não - Primárias"}}},
    {"MS",
     "2020",
     {0, 2, 67, 67, 61, 0},
     {{"VINGRUPO", "339",
       "Recursos para aplicação em ações emergenciais destinadas ao setor cultural (Lei nº 14.017/2020)"},
      {"VINGRUPO", "515", "DRM - Desvinculação das Receitas dos Municípios (Recursos ordinários)"},
      {"FONCODIGO", "88", "Outras Transferências de recursos do Estado"}}},
    {"MS",
     "2021",
     {0, 2, 65, 65, 58, 0},
     {{"FONCODIGO", "18", "Transferências do FUNDEB - Impostos 70%"},
      {"VINGRUPO", "036", "Remuneração de Depósit Banc - FUNDEB 70%"}}},
    {"MS", "2022", {0, 2, 65, 65, 61, 0}, {{"FONCODIGO", "59", "Transf.Gov.Federal dest.venc.AGS e ACE"}}},
    {"MS",
     "2023",
     {2, 86, 0, 0, 17, 0},
     {{"FONCODIGO", "7350",
       "Transferência da União referente à Cessão Onerosa – PréSal – Lei nº 13.885/2019"}}},
    {"MS", "2024", {2, 88, 0, 0, 16, 0}, {{"FONCODIGO", "0000", "Sem código de acompanhamento"}}},
    {"MS",
     "2025",
     {2, 95, 0, 0, 44, 0},
     {{"FONCODIGO", "2211", "Benefícios previdenciários - Militares SPSM"}}},
    {"MS", "2026", {2, 98, 0, 0, 57, 0}, {{"FONGRUPO", "863", "Recursos a distribuir – Comitê Gestor IBS"}}},
    {"MG",
     "2023",
     {2, 79, 1, 1, 62, 26},
     {{"FONGRUPO", "704",
       "Transferências da União Referentes a Compensações Financeiras pela Exploração de Recursos Naturais"},
      {"VINCODIGO", "999.999", "A definir"},
      {"FONCODIGO", "000", "Não se Aplica"}}},
    {"MG",
     "2024",
     {2, 81, 1, 1, 62, 26},
     {{"FONGRUPO", "503", "Apoio financeiro da União em decorrência de estado de calamidade pública"}}},
    {"MG",
     "2025",
     {2, 89, 1, 1, 62, 29},
     {{"FONRO", "5001",
       "Identificação das receitas de compensação de precatórios com dívida ativa - Art. 105 ADCT - CF, de "
       "1988"},
      {"FONGRUPO", "880", "Recursos Próprios dos Consórcios"}}},
};

// Builds the query that reads the text of one quoted row. The text column is named differently
// from table to table, but each query takes the same two parameters, :C and :DB, so the caller can
// bind one map whatever the table.
QString SqlCitada(const TLinhaCitada &c) {
    const QString t = QString::fromLatin1(c.Tabela);
    // A link code is identified together with its group, so the two are joined with a point:
    // "410.211" finds code 211 of group 410, and "420.000" the default code of group 420.
    if (t == "VINCODIGO")
        return "SELECT VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO || '.' || VINCODIGO = :C AND DB = :DB";
    if (t == "VINGRUPO")
        return "SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = :C AND DB = :DB";
    if (t == "FONGRUPO")
        return "SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = :C AND DB = :DB";
    if (t == "FONCODIGO")
        return "SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = :C AND DB = :DB";
    // FONRO holds numbers while the cases carry text, hence the cast: "10015173" is compared as
    // 10015173, and leading zeros would not matter.
    if (t == "FONRO")
        return "SELECT DESCRICAO FROM FONRO WHERE FONRO = CAST(:C AS BIGINT) AND DB = :DB";
    return "SELECT DESCRICAO FROM FONINDUSO WHERE FONINDUSO = :C AND DB = :DB";
}

// For tests that are not driven by kCasos. GoogleTest builds a new fixture object for each test,
// so the database copy, the recorded dialogs and the entity numbers start afresh; within one test,
// separate cases are kept apart by entity number.
class EstadosTest : public TCatalogosFixture {};

// Takes the shared helpers from TCatalogosBase and not from TCatalogosFixture, since that class
// already derives from ::testing::Test and TestWithParam would bring in a second one.
// TCatalogosBackendFixture does not fit either: its parameter is the back end, and here the
// parameter is the state case.
class EstadosRamosTest : public TCatalogosBase, public ::testing::TestWithParam<TCasoEstado> {
protected:
    // The back end is fixed because the parameter is already taken by the case. Preparar must come
    // before any helper, as it opens the administrator connection they use and removes the clients
    // already in the copy.
    void SetUp() override { Preparar(TDbBackend::Soci); }
};

// Seeds the same state and exercise twice and expects the same totals both times, which catches a
// step that inserts again what the first run wrote. The quoted texts are read once, after the
// second run, so they also show that the repetition left them right.
TEST_P(EstadosRamosTest, RowsPerTableAndQuotedRowsAfterOneAndTwoRuns) {
    const TCasoEstado &caso = GetParam();
    // The first pass creates the client inside Semear; the second finds it there and only runs the
    // seeding again.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        // Zero is the number of failures, not of rows. On a mismatch the validator's own error
        // text is printed, since the count alone does not say which statement failed.
        EXPECT_EQ(Semear(caso.UF, caso.Ano), 0) << m_ultimosErros.toStdString();
        // The index serves kTabelas and Linhas together; see the order fixed at kTabelas.
        for (int t = 0; t < 6; ++t)
            EXPECT_EQ(Contar(kTabelas[t]), caso.Linhas[t]) << kTabelas[t];
    }
    for (const TLinhaCitada &c : caso.Citadas) {
        SCOPED_TRACE(std::string(c.Tabela) + " " + c.Codigo);
        const QVariant v = Valor(SqlCitada(c), {{"C", c.Codigo}, {"DB", 1}});
        // Stops before the comparison, because toString turns a null into an empty string: a
        // quoted empty text, such as FONCODIGO 9015 of TO 2022, would otherwise pass with a null
        // in place of the row's text.
        ASSERT_FALSE(v.isNull());
        // The literals of this source are read as UTF-8, so the accents and the long dashes of the
        // courts' texts compare as written.
        EXPECT_EQ(v.toString(), QString::fromUtf8(c.Texto));
    }
}

INSTANTIATE_TEST_SUITE_P(Estados, EstadosRamosTest, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCasoEstado> &i) {
                             // GoogleTest accepts letters and digits in a parameter name and
                             // requires each name to be unique; "RN" and "2019" give "RN2019". A
                             // second entry for the same pair would clash here.
                             return std::string(i.param.UF) + i.param.Ano;
                         });

// The other side of kCasos: exercises for which a state has no list must leave the six catalogues
// empty, report no failure and show no dialog. Many of them sit right beside a year that does
// write, such as GO 2020 before 2021, or PE 2020 and 2022 around 2021.
TEST_F(EstadosTest, ExercisesNoBranchNamesWriteNothing) {
    const char *casos[][2] = {{"RN", "2018"}, {"RR", "2017"}, {"PB", "2017"}, {"TO", "2021"}, {"SE", "2019"},
                              {"AL", "2021"}, {"BA", "2019"}, {"PA", "2019"}, {"PE", "2022"}, {"GO", "2020"},
                              {"MT", "2022"}, {"AM", "2024"}, {"MA", "2017"}, {"RO", "2021"}, {"RS", "2022"},
                              {"MS", "2018"}, {"MT", "2021"}, {"SP", "2020"}, {"PE", "2020"}, {"RN", "2017"}};
    // Each pair gets an entity of its own, so all twenty can share one database and a stray row is
    // counted against the pair that wrote it.
    int db = 1;
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c[0]) + " " + c[1]);
        // Semear creates the client of this entity with the pair's state and exercise, because
        // none exists yet for the number.
        EXPECT_EQ(Semear(c[0], c[1], db), 0);
        for (const char *t : kTabelas)
            EXPECT_EQ(Contar(t, db), 0) << t;
        ++db;
    }
    // The recorder gathers the dialogs of all the runs above, so one check after the loop is
    // enough.
    EXPECT_EQ(m_dialogos->Count(), 0);
}

// Checks the group type, FONTIPO, which kCasos does not look at, at both ends of the range: 2018
// and 2021 must give the same two groups, "1" with type 1 and "2" with type 91.
TEST_F(EstadosTest, PbUpTo2021WritesItsTwoSourceGroupsWithTheirTypes) {
    int db = 1;
    for (const char *ano : {"2018", "2021"}) {
        SCOPED_TRACE(ano);
        EXPECT_EQ(Semear("PB", ano, db), 0) << m_ultimosErros.toStdString();
        // Folds the groups of one entity into one line, in code order because of the inner ORDER
        // BY. The bar after the description makes the blank at the end of "Corrente " visible. A
        // null in one of the columns would make that row's text null, and LIST would leave the row
        // out, so the comparison would fail.
        EXPECT_EQ(Texto("SELECT LIST(FONGRUPO || '|' || FONTIPO || '|' || FONGRUPODESC || '|', ';') FROM "
                        "(SELECT * FROM FONGRUPO WHERE DB = :DB ORDER BY FONGRUPO)",
                        {{"DB", db}}),
                  "1|1|Recursos do Exercício Corrente |;2|91|Recursos de Exercícios Anteriores|");
        ++db;
    }
}

// Each part plants some of the rows a guard looks for, seeds, and tells from counts or from a
// changed text whether the list was written. The parts use separate entities, so they do not
// disturb one another.
TEST_F(EstadosTest, GuardsThatLookForSeveralCodesOrTexts) {
    // TO 2025: the groups are written again while either 546 or 804 is missing
    Cliente(1, "2025", "TO");
    // Plants 546 and leaves 804 missing, so the guard is not satisfied. The text "x" cannot come
    // from the list and shows later whether the row was rewritten.
    InserirLinha(*m_admin, "FONGRUPO",
                 {{"DB", 1}, {"PK_FONGRUPO", 0}, {"FONGRUPO", "546"}, {"FONGRUPODESC", "x"}});
    EXPECT_EQ(Semear("TO", "2025", 1), 0);
    // The same 95 that kCasos expects on an empty table: the planted 546 was taken over and did
    // not become a second row.
    EXPECT_EQ(Contar("FONGRUPO", 1), 95);
    EXPECT_EQ(Texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '546' AND DB = 1"),
              "Transferências do FUNDEB - Complementação da União - ETI");
    // both present: nothing is rewritten
    m_admin->ExecSQL("UPDATE FONGRUPO SET FONGRUPODESC = 'mudado' WHERE FONGRUPO = '500' AND DB = 1");
    // The first run wrote 804 as well, so both sentinels are now present. The text of 500 was
    // changed by hand just before; a rewrite would restore the list's text and "mudado" would
    // vanish.
    EXPECT_EQ(Semear("TO", "2025", 1), 0);
    EXPECT_EQ(Texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '500' AND DB = 1"), "mudado");

    // TO 2025: the source markers are written again while any of 3130, 2301 and 5001 is missing
    Cliente(8, "2025", "TO");
    // Two of the three markers, with 5001 left out. One missing marker must be enough for the
    // whole list to be written, up to the 59 rows that kCasos gives for TO 2025.
    for (const char *codigo : {"3130", "2301"})
        InserirLinha(*m_admin, "FONCODIGO",
                     {{"DB", 8}, {"PK_FONCODIGO", 0}, {"FONCODIGO", codigo}, {"FONCODIGODESC", "x"}});
    EXPECT_EQ(Semear("TO", "2025", 8), 0);
    EXPECT_EQ(Contar("FONCODIGO", 8), 59);
    EXPECT_EQ(Texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '3130' AND DB = 8"),
              "Identificação das Transferências da União decorrentes de emendas parlamentares de comissão.");
    m_admin->ExecSQL("UPDATE FONCODIGO SET FONCODIGODESC = 'mudado' WHERE FONCODIGO = '0000' AND DB = 8");
    // With 5001 written by the run before, the three markers are there and the text changed by
    // hand in 0000 must survive.
    EXPECT_EQ(Semear("TO", "2025", 8), 0);
    EXPECT_EQ(Texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '0000' AND DB = 8"), "mudado");

    // MA 2022: the sentinel counts only with "FINANCEIRA" in its text, in any case
    Cliente(2, "2022", "MA");
    // The sentinel's code with an unrelated text: the code alone must not hold the list back, so
    // all 79 groups of MA 2022 are expected.
    InserirLinha(*m_admin, "FONGRUPO",
                 {{"DB", 2}, {"PK_FONGRUPO", 0}, {"FONGRUPO", "717"}, {"FONGRUPODESC", "outra"}});
    EXPECT_EQ(Semear("MA", "2022", 2), 0);
    EXPECT_EQ(Contar("FONGRUPO", 2), 79);
    Cliente(3, "2022", "MA");
    // The same code, now with "financeira" in small letters inside a longer text. That is enough
    // to hold the list back, whatever the case of the letters.
    InserirLinha(*m_admin, "FONGRUPO",
                 {{"DB", 3}, {"PK_FONGRUPO", 0}, {"FONGRUPO", "717"}, {"FONGRUPODESC", "Ajuda financeira"}});
    EXPECT_EQ(Semear("MA", "2022", 3), 0);
    // The one row is the planted 717. The next check shows that the indicators are held back too,
    // where a written list would have left three.
    EXPECT_EQ(Contar("FONGRUPO", 3), 1);
    EXPECT_EQ(Contar("FONINDUSO", 3), 0);

    // GO 2023: the source 52 alone does not stop the lists; with the link group 034 it does
    Cliente(4, "2023", "GO");
    // Source 52 is planted without a text, as the guard of GO 2023 is tested here on codes. Link
    // group 034 does not exist yet, so the lists are written and bring 034 with them.
    InserirLinha(*m_admin, "FONCODIGO", {{"DB", 4}, {"PK_FONCODIGO", 0}, {"FONCODIGO", "52"}});
    EXPECT_EQ(Semear("GO", "2023", 4), 0);
    EXPECT_EQ(Contar("VINGRUPO", 4), 76);
    // Makes the second run observable: by now source 52 and link group 034 both exist, so the
    // lists must be left alone. Had they been written again, the deleted source groups would be
    // back and the count would not be 0.
    m_admin->ExecSQL("DELETE FROM FONGRUPO WHERE DB = 4");
    EXPECT_EQ(Semear("GO", "2023", 4), 0);
    EXPECT_EQ(Contar("FONGRUPO", 4), 0);

    // MA 2021: rewritten while the detail 1118 is missing or described otherwise; its text in small
    // letters counts
    Cliente(6, "2021", "MA");
    // Detail 1118 with another text counts as missing, so the list of MA 2021 is written and the
    // table reaches its 30 sources.
    InserirLinha(*m_admin, "FONRO", {{"DB", 6}, {"PK_FONRO", 0}, {"FONRO", 1118}, {"DESCRICAO", "outra"}});
    EXPECT_EQ(Semear("MA", "2021", 6), 0);
    EXPECT_EQ(Contar("FONCODIGO", 6), 30);
    Cliente(7, "2021", "MA");
    // The same text as the list's, in small letters throughout, accents included. It must be
    // recognised, so no source is written and the planted detail stays alone in FONRO.
    InserirLinha(*m_admin, "FONRO",
                 {{"DB", 7},
                  {"PK_FONRO", 0},
                  {"FONRO", 1118},
                  {"DESCRICAO", QStringLiteral("transferências do fundeb 70% – complementação da união - vaat")}});
    EXPECT_EQ(Semear("MA", "2021", 7), 0);
    EXPECT_EQ(Contar("FONCODIGO", 7), 0);
    EXPECT_EQ(Contar("FONRO", 7), 1);

    // PE 2021 writes only into an empty table
    Cliente(5, "2021", "PE");
    // Detail 7 has nothing to do with a sentinel: for PE 2021 a single row of whatever code stops
    // the list, which on an empty table writes 61 rows.
    InserirLinha(*m_admin, "FONRO", {{"DB", 5}, {"PK_FONRO", 0}, {"FONRO", 7}});
    EXPECT_EQ(Semear("PE", "2021", 5), 0);
    EXPECT_EQ(Contar("FONRO", 5), 1);
}

// Each case plants one detail, and in some the source 35, for a new entity of state MA. Whether
// the list was then written is read from the sources and groups, not from the planted detail.
TEST_F(EstadosTest, MaranhaoGuardsOnADetailsTextCompareTheWholeTextInAnyLetterCase) {
    // 2020 holds while the detail 135000000 reads "Cessão Onerosa do Bônus de Assinatura do Pré-Sal"
    // and the source 35 exists; 2021 while the detail 1118 reads as the one the list writes. The
    // comparison is one of whole texts: the "%" of "70%" is a character like any other, and blanks
    // at the end of a text do not tell two texts apart.
    struct TCaso {
        const char *ano;
        long long fonro;
        const char *descricao;
        // Whether source 35 is planted too. The guard of 2020 needs it beside the detail; for 2021
        // it stays false, as the detail alone decides.
        bool fonte35;
        bool escrita; // the list was written (its two groups and 30 sources); else left alone
    };
    // The first two texts are those that a pattern match would wrongly accept: with "%" as a
    // wildcard, "70% –" would also match "70% e 30% –" and "70 –". Both must therefore lead to a
    // written list. In the 2020 cases a blank at the end still holds the list back, "(2019)" at
    // the end does not, and the right text without source 35 does not either.
    const TCaso casos[] = {
        {"2021", 1118, "Transferências do FUNDEB 70% e 30% – Complementação da União - VAAT", false, true},
        {"2021", 1118, "Transferências do FUNDEB 70 – Complementação da União - VAAT", false, true},
        {"2021", 1118, "TRANSFERÊNCIAS DO FUNDEB 70% – COMPLEMENTAÇÃO DA UNIÃO - VAAT", false, false},
        {"2020", 135000000, "Cessão Onerosa do Bônus de Assinatura do Pré-Sal ", true, false},
        {"2020", 135000000, "cessão onerosa do bônus de assinatura do pré-sal", true, false},
        {"2020", 135000000, "Cessão Onerosa do Bônus de Assinatura do Pré-Sal (2019)", true, true},
        {"2020", 135000000, "Cessão Onerosa do Bônus de Assinatura do Pré-Sal", false, true},
    };
    int db = 1;
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.ano) + " " + c.descricao);
        Cliente(db, c.ano, "MA");
        // The planted row has the number that the guard looks up, so what decides between the
        // cases is its text and, for 2020, source 35.
        InserirLinha(
            *m_admin, "FONRO",
            {{"DB", db}, {"PK_FONRO", 0}, {"FONRO", c.fonro}, {"DESCRICAO", QString::fromUtf8(c.descricao)}});
        if (c.fonte35)
            InserirLinha(*m_admin, "FONCODIGO", {{"DB", db}, {"PK_FONCODIGO", 0}, {"FONCODIGO", "35"}});
        EXPECT_EQ(Semear("MA", c.ano, db), 0) << m_ultimosErros.toStdString();
        // Source 35 is left out of the count because some cases plant it themselves. A written
        // list of 30 sources then shows 29 and an untouched table 0, whether or not it was
        // planted.
        EXPECT_EQ(Contar("FONCODIGO", db, "AND FONCODIGO <> '35'"), c.escrita ? 29 : 0);
        EXPECT_EQ(Contar("FONGRUPO", db), c.escrita ? 2 : 0);
        ++db;
    }
}

// Unlike the guards of 2020 and 2021, the one of 2019 looks for a phrase inside the text of source
// 35, so words before or after the phrase do not matter.
TEST_F(EstadosTest, Maranhao2019IsHeldBackBySource35NamingThePreSalBonusInAnyLetterCase) {
    // the text of the source 35 must contain the Pré-Sal bonus, in small or capital letters alike
    struct TCaso {
        const char *descricao;
        bool escrita; // the list was written (its five groups); else left alone
    };
    // The second text has words on both sides of the phrase and is in capitals, and still holds
    // the list back. The last one lacks "do Bônus de Assinatura", so the phrase is not found and
    // the list is written.
    const TCaso casos[] = {
        {"Cessão Onerosa do Bônus de Assinatura do Pré-Sal", false},
        {"RECURSOS DA CESSÃO ONEROSA DO BÔNUS DE ASSINATURA DO PRÉ-SAL (2019)", false},
        {"cessão onerosa do bônus de assinatura do pré-sal", false},
        {"Cessão Onerosa do Pré-Sal", true},
    };
    int db = 1;
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.descricao);
        Cliente(db, "2019", "MA");
        InserirLinha(*m_admin, "FONCODIGO",
                     {{"DB", db},
                      {"PK_FONCODIGO", 0},
                      {"FONCODIGO", "35"},
                      {"FONCODIGODESC", QString::fromUtf8(c.descricao)}});
        EXPECT_EQ(Semear("MA", "2019", db), 0) << m_ultimosErros.toStdString();
        EXPECT_EQ(Contar("FONGRUPO", db), c.escrita ? 5 : 0);
        // 29 is also the total that kCasos gives for MA 2019 on an empty table, so the planted
        // source 35 adds no row of its own. The 1 of the other branch is that planted row, left
        // alone.
        EXPECT_EQ(Contar("FONCODIGO", db), c.escrita ? 29 : 1);
        ++db;
    }
}

// Covers two habits of the SP steps: the old name of a link group is kept in NOME_ANT before the
// new one is written, and the codes under group 260 take three or four digits depending on what
// VINCODIGO already holds.
TEST_F(EstadosTest, SpKeepsThePreviousNamesOnceAndPicksTheFundebCodesByWhatTheTableHolds) {
    Cliente(1, "2023", "SP");
    // Group 100 starts with a name of the user's, "velho", so the run has a previous name to keep.
    InserirLinha(*m_admin, "VINGRUPO",
                 {{"DB", 1}, {"PK_VINGRUPO", 0}, {"VINGRUPO", "100"}, {"VINGRUPONOME", "velho"}});
    EXPECT_EQ(Semear("SP", "2023"), 0) << m_ultimosErros.toStdString();
    // One read shows both halves of the step: the old name moved to NOME_ANT and the list's name
    // in its place.
    EXPECT_EQ(Texto("SELECT NOME_ANT || '|' || VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '100'"),
              "velho|GERAL TOTAL");
    // Nothing in VINCODIGO was planted for entity 1, so the three-digit codes are expected here;
    // entity 2 below shows the other choice.
    EXPECT_EQ(Contar("VINCODIGO", 1, "AND VINGRUPO = '260' AND VINCODIGO IN ('701', '702', '703')"), 3);
    // 2025 runs step A again: the names kept are not overwritten by those of 2023
    m_admin->ExecSQL("UPDATE CADCLI SET MEXER = '2025'");
    // The exercise passed here has no effect of its own, since Semear leaves an existing client as
    // it is. It is the update of CADCLI before it that moves the entity to 2025.
    EXPECT_EQ(Semear("SP", "2025"), 0) << m_ultimosErros.toStdString();
    // If the second run copied the current name again, NOME_ANT would now read "GERAL TOTAL" and
    // the user's original name would be lost.
    EXPECT_EQ(Texto("SELECT NOME_ANT FROM VINGRUPO WHERE VINGRUPO = '100'"), "velho");
    // Texto gives an empty string for a null as well, so this says that no previous name is
    // recorded for group 113, not how its absence is stored.
    EXPECT_EQ(Texto("SELECT NOME_ANT FROM VINGRUPO WHERE VINGRUPO = '113'"), "");

    // Entity 2 must come after the reads above, which have no entity filter: its own seeding adds
    // another group 100, and those queries would then have two rows to choose from.
    Cliente(2, "2023", "SP");
    // The code 7002 is planted under group 999 and not under 260: its mere presence in the
    // entity's table makes the run write 7001 to 7003 under 260.
    InserirLinha(*m_admin, "VINCODIGO",
                 {{"DB", 2}, {"PK_VINCODIGO", 0}, {"VINGRUPO", "999"}, {"VINCODIGO", "7002"}});
    EXPECT_EQ(Semear("SP", "2023", 2), 0);
    EXPECT_EQ(Contar("VINCODIGO", 2, "AND VINGRUPO = '260' AND VINCODIGO IN ('7001', '7002', '7003')"), 3);
    // The two sets exclude each other; a run that wrote both would pass the check before and fail
    // here.
    EXPECT_EQ(Contar("VINCODIGO", 2, "AND VINGRUPO = '260' AND VINCODIGO IN ('701', '702', '703')"), 0);
}

// Group "01" is stored beforehand with a type and a text that the list does not use. The total is
// 17 in each exercise, so only the content of "01" tells adding what is missing from rewriting.
TEST_F(EstadosTest, SpUpTo2022AddsOnlyTheMissingSourceGroupsAndFrom2023RewritesAllSeventeen) {
    struct TCaso {
        int db;
        const char *ano;
        const char *grupo01; // type and text of "01" after the run
    };
    // 2022 and 2023 are the two sides of the change: up to 2022 the row keeps "X|meu tesouro",
    // from 2023 it becomes "1|TESOURO".
    const TCaso casos[] = {{1, "2021", "X|meu tesouro"}, {2, "2022", "X|meu tesouro"}, {3, "2023", "1|TESOURO"}};
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.ano);
        Cliente(c.db, c.ano, "SP");
        InserirLinha(*m_admin, "FONGRUPO",
                     {{"DB", c.db}, {"PK_FONGRUPO", 0}, {"FONGRUPO", "01"}, {"FONTIPO", "X"},
                      {"FONGRUPODESC", "meu tesouro"}});
        EXPECT_EQ(Semear("SP", c.ano, c.db), 0) << m_ultimosErros.toStdString();
        EXPECT_EQ(Contar("FONGRUPO", c.db), 17);
        // The total alone would not reveal a second "01" standing in for another missing group, so
        // the code is counted by itself.
        EXPECT_EQ(Contar("FONGRUPO", c.db, "AND FONGRUPO = '01'"), 1);
        EXPECT_EQ(Texto("SELECT FONTIPO || '|' || FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '01' AND DB = :DB",
                        {{"DB", c.db}}),
                  QString::fromUtf8(c.grupo01));
    }
}

// Detail 7 stands for any row of the user's. It must stop the list of 86 details that PA 2018 gets
// on an empty table, and with it the notice that announces the update.
TEST_F(EstadosTest, Pa2018OnATableHoldingAnyDetailWritesNothingAndShowsNoNotice) {
    Cliente(1, "2018", "PA");
    InserirLinha(*m_admin, "FONRO", {{"DB", 1}, {"PK_FONRO", 0}, {"FONRO", 7}, {"DESCRICAO", "minha"}});
    EXPECT_EQ(Semear("PA", "2018"), 0);
    EXPECT_EQ(Contar("FONRO"), 1);
    // The counterpart of the next test: the notice belongs to the writing of the list, so a run
    // that writes nothing stays silent.
    EXPECT_EQ(m_dialogos->Count(), 0);
}

// The same state and exercise as the test before, now on an empty table: the first run writes and
// announces, and the second finds details stored and does neither.
TEST_F(EstadosTest, TheNoticeOfAListIsShownOnceWhenItIsWritten) {
    EXPECT_EQ(Semear("PA", "2018"), 0);
    // An assertion that stops the test, because the lines below read the last dialog and need one
    // to exist.
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtInformation);
    EXPECT_EQ(m_dialogos->Last().Text, "TABELA DE FONTE DE RECURSO FOI ATUALIZADA DE ACORDO COM O ECONTAS!");
    EXPECT_EQ(Semear("PA", "2018"), 0);
    // The recorder's count accumulates over the test, so a total that is still 1 means that the
    // second run showed nothing.
    EXPECT_EQ(m_dialogos->Count(), 1);
}

// Provokes a failure in the middle of TO 2022 and checks its three effects: one dialog with the
// block's message, the same text in Erros, and no trace of the block's work in the catalogues.
TEST_F(EstadosTest, ABlockWithAHandlerOfItsOwnShowsItsMessageAndUndoesItsWork) {
    // The right is taken from the database user under which the validator connects by default,
    // which Novo leaves unchanged. The administrator connection keeps its own rights, so the test
    // can still count and read.
    m_admin->ExecDirect("REVOKE SELECT ON FONCODIGO FROM BHOWJXT7");
    EXPECT_EQ(Semear("TO", "2022"), 1);
    ASSERT_EQ(m_dialogos->Count(), 1);
    const QString texto = m_dialogos->Last().Text;
    // Only the beginning is fixed; what follows "ERRO:" comes from the database and is not part of
    // the expectation.
    EXPECT_TRUE(
        texto.startsWith("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o "
                         "SICAP 2022! \r\rERRO:"))
        << texto.toStdString();
    EXPECT_EQ(m_ultimosErros, texto);
    // Without the failure TO 2022 would leave 3 indicators and 73 groups. Finding none of either,
    // though FONCODIGO was the only table locked, shows that the block is undone as a whole.
    EXPECT_EQ(Contar("FONINDUSO"), 0);
    EXPECT_EQ(Contar("FONGRUPO"), 0);
    // the treasury edition is saved before the state's block
    EXPECT_EQ(Contar("FONTE_STN"), 237);
}

// The opposite of the MA guards: here the case of the letters matters. Each state gets one case
// where both names match and two where one of them differs only in its case, so each half of the
// guard is tried separately.
TEST_F(EstadosTest, NameGuardsByPatternCompareTheLettersAsStored) {
    // PI 2021 holds its source groups back while 118 and 129 both name "VAAT"; SP 2021 holds its
    // groups back while 260.701 names "VAAF" and 800.000 "PARL.IND". The letters count as stored:
    // a name in small letters does not match.
    struct TCaso {
        const char *uf;
        const char *tabela;
        // For PI the two codes are source groups. For SP they are link codes, the first stored
        // under group 260 and the second under 800, so "701" and "000" stand for 260.701 and
        // 800.000.
        const char *codigo1;
        const char *nome1;
        const char *codigo2;
        const char *nome2;
        long long grupos; // FONGRUPO rows after the run
    };
    // Held back, PI shows its two planted groups and SP none, since its planted rows lie in
    // VINCODIGO. Written, they show 54 and 17, the totals of kCasos for 2021. The fixed words
    // around the pattern, such as "FUNDEB 70% -", are free; "VAAT", "VAAF" and "PARL.IND" decide.
    const TCaso casos[] = {
        {"PI", "FONGRUPO", "118", "FUNDEB 70% - VAAT", "129", "FUNDEB - VAAT", 2},
        {"PI", "FONGRUPO", "118", "FUNDEB 70% - vaat", "129", "FUNDEB - VAAT", 54},
        {"PI", "FONGRUPO", "118", "FUNDEB 70% - VAAT", "129", "Fundeb - Vaat", 54},
        {"SP", "VINCODIGO", "701", "FUNDEB-VAAF", "000", "EMENDA PARL.IND", 0},
        {"SP", "VINCODIGO", "701", "FUNDEB-vaaf", "000", "EMENDA PARL.IND", 17},
        {"SP", "VINCODIGO", "701", "FUNDEB-VAAF", "000", "emenda parl.ind", 17},
    };
    int db = 1;
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.nome1 + " / " + c.nome2);
        Cliente(db, "2021", c.uf);
        if (QLatin1String(c.tabela) == QLatin1String("FONGRUPO")) {
            // Pairs each code with its name so that both sentinels go in through one insert.
            for (const auto &[codigo, nome] : {std::pair{c.codigo1, c.nome1}, std::pair{c.codigo2, c.nome2}})
                InserirLinha(*m_admin, "FONGRUPO",
                             {{"DB", db}, {"PK_FONGRUPO", 0}, {"FONGRUPO", codigo},
                              {"FONGRUPODESC", QString::fromUtf8(nome)}});
        } else {
            InserirLinha(*m_admin, "VINCODIGO",
                         {{"DB", db}, {"PK_VINCODIGO", 0}, {"VINGRUPO", "260"}, {"VINCODIGO", c.codigo1},
                          {"VINCODIGONOME", QString::fromUtf8(c.nome1)}});
            InserirLinha(*m_admin, "VINCODIGO",
                         {{"DB", db}, {"PK_VINCODIGO", 0}, {"VINGRUPO", "800"}, {"VINCODIGO", c.codigo2},
                          {"VINCODIGONOME", QString::fromUtf8(c.nome2)}});
        }
        EXPECT_EQ(Semear(c.uf, "2021", db), 0) << m_ultimosErros.toStdString();
        EXPECT_EQ(Contar("FONGRUPO", db), c.grupos);
        ++db;
    }
}

// Each text is planted with the guard's wording in another case of letters or with blanks added at
// the end, and each case must hold the list back.
TEST_F(EstadosTest, WholeTextGuardsOfMtAndMsLeaveBlanksAtTheEndAside) {
    // MT 2019 holds back while the detail 21000 reads "ATENÇÃO ESPECIALIZADA", MT 2020 while the source
    // 37 reads as its list writes it, MS while the source 54 does: whole texts in any letter case, a
    // blank at the end of the stored text telling nothing apart.
    struct TCaso {
        const char *uf;
        const char *ano;
        const char *tabela;
        // A variant because the key column differs in type: FONRO takes the number 21000,
        // FONCODIGO the text "37" or "54".
        QVariant codigo;
        const char *descricao;
        const char *contada; // the table whose rows tell whether the list was written
    };
    const TCaso casos[] = {
        {"MT", "2019", "FONRO", 21000, "Atenção Especializada ", "FONINDUSO"},
        {"MT", "2019", "FONRO", 21000, "Atenção Especializada", "FONINDUSO"},
        {"MT", "2020", "FONCODIGO", "37",
         "Transferências da União referente à Cessão Onerosa - Pré-Sal - Lei n. 13.885/2019 ", "FONINDUSO"},
        {"MS", "2019", "FONCODIGO", "54",
         "Transferências Fundo a Fundo de Recursos do SUS provenientes dos Governos Municipais  ", "FONCODIGO"},
    };
    int db = 1;
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.ano + " " + c.descricao);
        Cliente(db, c.ano, c.uf);
        const QString tabela = QString::fromLatin1(c.tabela);
        // The two tables the cases use name their text column differently; a case on another
        // catalogue would need its own column here.
        const QString coluna = tabela == QLatin1String("FONRO") ? QStringLiteral("DESCRICAO")
                                                                : QStringLiteral("FONCODIGODESC");
        // The key column is named "PK_" plus the table, and the code column like the table itself,
        // so one insert serves both tables.
        InserirLinha(*m_admin, tabela,
                     {{"DB", db}, {"PK_" + tabela, 0}, {tabela, c.codigo}, {coluna, QString::fromUtf8(c.descricao)}});
        Semear(c.uf, c.ano, db);
        // held back: the table counted holds only the row put there above, if any
        const long long retida = QLatin1String(c.contada) == QLatin1String(c.tabela) ? 1 : 0;
        // For MT the planted row and the counted table differ, so FONINDUSO must have 0 rows; a
        // written list would leave 8. For MS 2019 both are FONCODIGO, so the planted source 54 is
        // the 1 expected, against 56 after a written list.
        EXPECT_EQ(Contar(QString::fromLatin1(c.contada), db), retida);
        ++db;
    }
}

// A code a list of the state writes, or must not write, in one exercise.
struct TCodigoDoAno {
    const char *UF;
    const char *Ano;
    const char *Tabela;
    const char *Codigo; // FONRO: the number
    // False is as strong a claim as true: the code must be absent after the seeding of that
    // exercise.
    bool Escrito;
};

// Counts the rows of one code for one entity, relying on the code column having the table's name.
// For VINCODIGO this would count the code across groups, so it suits the codes that stand alone.
QString SqlPresente(const QString &tabela) {
    // The cast lets the cases write a detail with the court's leading zeros: "0000702" is looked
    // up as 702.
    if (tabela == QLatin1String("FONRO"))
        return QStringLiteral("SELECT COUNT(*) FROM FONRO WHERE FONRO = CAST(:C AS BIGINT) AND DB = :DB");
    return QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %1 = :C AND DB = :DB").arg(tabela);
}

// Guards against a code slipping into the list of a neighbouring exercise, which the totals of
// kCasos could miss if another code left at the same time. It works in two passes: seed each state
// and exercise once, then look each code up.
TEST_F(EstadosTest, CodesOfLaterExercisesAreWrittenOnlyFromTheirExercise) {
    // Many codes appear on both sides of the year they arrive, as GO 87: absent in 2022, present
    // in 2023. Some also leave again: MG 704 is there in 2023 and 2025 but not in 2024. In the PA
    // 2021 details the first digit tells the exercise, 1 for the current and 2 for previous ones,
    // so 10011111 is expected and 20011111 is not.
    const TCodigoDoAno casos[] = {
        // RN 2024: the complements 3130 and 3140 come only with 2025
        {"RN", "2024", "FONCODIGO", "3130", false},
        {"RN", "2024", "FONCODIGO", "3140", false},
        // RR 2024: 720 and 721 yes, 722 (of 2025) not
        {"RR", "2024", "FONGRUPO", "720", true},
        {"RR", "2024", "FONGRUPO", "721", true},
        {"RR", "2024", "FONGRUPO", "722", false},
        // PB 2025: the sources of 2025 yes, 863 and the complements 1071 and 1072 of 2026 not
        {"PB", "2025", "FONGRUPO", "503", true},
        {"PB", "2025", "FONGRUPO", "545", true},
        {"PB", "2025", "FONGRUPO", "546", true},
        {"PB", "2025", "FONGRUPO", "722", true},
        {"PB", "2025", "FONGRUPO", "747", true},
        {"PB", "2025", "FONGRUPO", "748", true},
        {"PB", "2025", "FONGRUPO", "762", true},
        {"PB", "2025", "FONGRUPO", "804", true},
        {"PB", "2025", "FONGRUPO", "863", false},
        {"PB", "2025", "FONCODIGO", "1010", true},
        {"PB", "2025", "FONCODIGO", "1071", false},
        {"PB", "2025", "FONCODIGO", "1072", false},
        // PI: the source detail 2100 only in 2021
        {"PI", "2020", "FONRO", "2100", false},
        {"PI", "2021", "FONRO", "2100", true},
        // PI: 863 comes with 2026, and an exercise after 2026 gets the lists of 2026
        {"PI", "2025", "FONGRUPO", "863", false},
        {"PI", "2026", "FONGRUPO", "863", true},
        {"PI", "2027", "FONGRUPO", "863", true},
        // MA: none of these in 2024; in 2025 all but 863
        {"MA", "2024", "FONGRUPO", "503", false},
        {"MA", "2024", "FONGRUPO", "545", false},
        {"MA", "2024", "FONGRUPO", "546", false},
        {"MA", "2024", "FONGRUPO", "722", false},
        {"MA", "2024", "FONGRUPO", "747", false},
        {"MA", "2024", "FONGRUPO", "748", false},
        {"MA", "2024", "FONGRUPO", "762", false},
        {"MA", "2024", "FONGRUPO", "763", false},
        {"MA", "2024", "FONGRUPO", "804", false},
        {"MA", "2024", "FONGRUPO", "863", false},
        {"MA", "2025", "FONGRUPO", "503", true},
        {"MA", "2025", "FONGRUPO", "545", true},
        {"MA", "2025", "FONGRUPO", "546", true},
        {"MA", "2025", "FONGRUPO", "722", true},
        {"MA", "2025", "FONGRUPO", "747", true},
        {"MA", "2025", "FONGRUPO", "748", true},
        {"MA", "2025", "FONGRUPO", "762", true},
        {"MA", "2025", "FONGRUPO", "763", true},
        {"MA", "2025", "FONGRUPO", "804", true},
        {"MA", "2025", "FONGRUPO", "863", false},
        // MA 2021: the details that bound the current and the earlier exercises' ranges
        {"MA", "2021", "FONRO", "1001", true},
        {"MA", "2021", "FONRO", "1992", true},
        {"MA", "2021", "FONRO", "2001", true},
        {"MA", "2021", "FONRO", "2990", true},
        // GO: 87 from 2023, 49 from 2025
        {"GO", "2022", "FONCODIGO", "87", false},
        {"GO", "2023", "FONCODIGO", "87", true},
        {"GO", "2024", "FONCODIGO", "49", false},
        {"GO", "2025", "FONCODIGO", "49", true},
        // MS: the complement 7350 only in 2023
        {"MS", "2023", "FONCODIGO", "7350", true},
        {"MS", "2024", "FONCODIGO", "7350", false},
        // MG: the source 704 in 2023 and from 2025, not in 2024
        {"MG", "2023", "FONGRUPO", "704", true},
        {"MG", "2024", "FONGRUPO", "704", false},
        {"MG", "2025", "FONGRUPO", "704", true},
        // AL: the source of art. 5 of the supplementary law 173/2020, current and previous exercise
        {"AL", "2022", "FONRO", "17070000", true},
        {"AL", "2022", "FONRO", "27077071", true},
        // PA 2021: the details 0011111 to 0013120 only for the current exercise, 2152100 only for previous ones
        {"PA", "2021", "FONRO", "10011111", true},
        {"PA", "2021", "FONRO", "20011111", false},
        {"PA", "2021", "FONRO", "10013120", true},
        {"PA", "2021", "FONRO", "20013120", false},
        {"PA", "2021", "FONRO", "22152100", true},
        {"PA", "2021", "FONRO", "12152100", false},
        // MT: these sources and details come only with 2025
        {"MT", "2024", "FONRO", "0000702", false},
        {"MT", "2024", "FONRO", "3130000", false},
        {"MT", "2024", "FONRO", "3140000", false},
        {"MT", "2025", "FONRO", "0000702", true},
        {"MT", "2025", "FONRO", "3130000", true},
        {"MT", "2025", "FONRO", "3140000", true},
    };
    // one entity per state and exercise
    QMap<QString, int> entidades;
    for (const TCodigoDoAno &c : casos) {
        const QString chave = QString::fromLatin1(c.UF) + c.Ano;
        // Several cases share a state and exercise; seeding once for the first of them is enough,
        // as the second pass only reads.
        if (entidades.contains(chave))
            continue;
        // Numbers the entities from 1 in order of first appearance. The size must be taken before
        // the insertion, or the first entity would be 2.
        const int db = entidades.size() + 1;
        entidades.insert(chave, db);
        SCOPED_TRACE(chave.toStdString());
        EXPECT_EQ(Semear(c.UF, c.Ano, db), 0) << m_ultimosErros.toStdString();
    }
    for (const TCodigoDoAno &c : casos) {
        SCOPED_TRACE(std::string(c.UF) + " " + c.Ano + " " + c.Tabela + " " + c.Codigo);
        const int db = entidades.value(QString::fromLatin1(c.UF) + c.Ano);
        // Exactly one row is expected, so a code written twice fails as well as one that is
        // missing.
        EXPECT_EQ(Valor(SqlPresente(QString::fromLatin1(c.Tabela)), {{"C", c.Codigo}, {"DB", db}}).toLongLong(),
                  c.Escrito ? 1 : 0);
    }
}

// A database seeded for one exercise and then for the next: which tables the second run leaves as
// they were (keys, codes and texts), and codes that must be there after it.
struct TCasoPassagem {
    const char *UF;
    const char *Antes;
    const char *Depois;
    // Tables the second run must not touch at all; they are compared by the portrait of
    // SqlRetrato, which includes the keys.
    std::vector<const char *> Intactas;
    std::vector<std::pair<const char *, const char *>> Presentes; // table, code
    // The net growth between the two runs, so a code that is deleted and another that is added
    // would cancel out. SE from 2022 to 2023 goes from 297 to 333 details, hence 36.
    std::vector<std::pair<const char *, int>> Acrescidas;          // table, rows added by the second run
};

// Gives a query that turns a whole catalogue of entity 1 into one text, one piece per row in key
// order, for example "12|500|text". With the key in it, a row deleted and inserted again under a
// new key is seen as a change even when its code and text are the same.
QString SqlRetrato(const QString &tabela) {
    QString colunas;
    if (tabela == QLatin1String("FONINDUSO") || tabela == QLatin1String("FONRO"))
        colunas = QStringLiteral("PK_%1 || '|' || %1 || '|' || COALESCE(DESCRICAO, '')");
    else if (tabela == QLatin1String("FONGRUPO"))
        colunas = QStringLiteral("PK_%1 || '|' || %1 || '|' || COALESCE(FONGRUPODESC, '')");
    else if (tabela == QLatin1String("VINGRUPO"))
        colunas = QStringLiteral("PK_%1 || '|' || %1 || '|' || COALESCE(VINGRUPONOME, '')");
    else if (tabela == QLatin1String("VINCODIGO"))
        colunas = QStringLiteral("PK_%1 || '|' || VINGRUPO || '.' || %1 || '|' || COALESCE(VINCODIGONOME, '')");
    else
        colunas = QStringLiteral("PK_%1 || '|' || %1 || '|' || COALESCE(FONCODIGODESC, '')");
    // The inner call puts the table's name into the chosen column expression before the outer one
    // places that expression in the query. The nulls were already replaced by COALESCE, since a
    // null description would otherwise remove its row from the portrait unnoticed.
    return QStringLiteral("SELECT LIST(R, ';') FROM (SELECT %1 AS R FROM %2 WHERE DB = 1 ORDER BY PK_%2)")
        .arg(colunas.arg(tabela), tabela);
}

// Moves one entity from an exercise to the next, as a database in use does at the turn of the
// year. The sentinels written by the first run then decide which steps of the second run go
// through.
TEST_F(EstadosTest, ADatabaseSeededForTheExerciseBeforeGetsOnlyWhatItsGuardsLetThrough) {
    // An empty list means that nothing of that kind is checked for the case. RN 2024 uses all
    // three: indicators and complements unchanged, group 721 present and 4 groups more, from 84 to
    // 88.
    const TCasoPassagem casos[] = {
        // PI 2020: the indicator "2" and the link group "170" of 2019 hold those steps back; the source
        // groups (sentinel 550) and the source details (sentinel 9130) are new
        {"PI", "2019", "2020", {"FONINDUSO", "VINGRUPO", "VINCODIGO"}, {{"FONGRUPO", "550"}, {"FONRO", "9130"}}, {}},
        // PI 2024: the sentinels 704 and 7000 were written in 2023
        {"PI", "2023", "2024", {"FONGRUPO", "FONRO"}, {}, {}},
        // TO 2023: indicators held back, source groups written (604 is new), markers held back by 9020;
        // the group 704 of 2022 stays
        {"TO", "2022", "2023", {"FONINDUSO", "FONCODIGO"}, {{"FONGRUPO", "604"}, {"FONGRUPO", "704"}}, {}},
        // PA 2023 and 2024 share list and sentinel
        {"PA", "2023", "2024", {"FONRO"}, {}, {}},
        // PB: the step adds and rewrites, it never deletes
        {"PB", "2019", "2020", {}, {{"FONCODIGO", "970"}}, {}},
        // SE 2023: its sentinel is new, the whole list is written and 36 rows are added
        {"SE", "2022", "2023", {}, {{"FONRO", "16593220"}}, {{"FONRO", 36}}},
        // RR 2026: the source-group probe looks for 863, which only that list writes
        {"RR", "2025", "2026", {}, {{"FONGRUPO", "863"}}, {}},
        // CE 2023: its sentinels 803 and 1502000000 are new; the 14 groups and 11 details (and their
        // previous-exercise rows) of 2023 are added
        {"CE", "2022", "2023", {}, {{"FONGRUPO", "803"}, {"FONRO", "1502000000"}}, {{"FONGRUPO", 14}, {"FONRO", 22}}},
        // RN 2024: 721 is new, so the groups of 2024 come; the complements are those of 2023 again
        {"RN", "2023", "2024", {"FONINDUSO", "FONCODIGO"}, {{"FONGRUPO", "721"}}, {{"FONGRUPO", 4}}},
        // RR and PB 2023: 605 is new; the detail 0 and the link groups are written with the same texts
        {"RR", "2022", "2023", {"FONINDUSO", "FONRO", "VINGRUPO", "VINCODIGO"}, {{"FONGRUPO", "605"}},
         {{"FONGRUPO", 8}, {"FONCODIGO", 2}}},
        {"PB", "2022", "2023", {"FONINDUSO", "FONRO", "VINGRUPO", "VINCODIGO"}, {{"FONGRUPO", "605"}},
         {{"FONGRUPO", 3}, {"FONCODIGO", 2}}},
    };
    for (const TCasoPassagem &c : casos) {
        SCOPED_TRACE(std::string(c.UF) + " " + c.Antes + " > " + c.Depois);
        // Each case reuses entity 1. If the client of the case before stayed, Semear would find it
        // and seed that client's state instead of this one.
        m_admin->ExecSQL("DELETE FROM CADCLI");
        // Empties the six catalogues for all entities, so the sentinels of one state cannot hold
        // back the lists of the next.
        for (const char *t : kTabelas)
            m_admin->ExecSQL(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        EXPECT_EQ(Semear(c.UF, c.Antes), 0) << m_ultimosErros.toStdString();
        QMap<QString, QString> retratos;
        QMap<QString, long long> linhas;
        // The portrait and the count must be taken between the two runs; they are the only record
        // of what the first one left.
        for (const char *t : kTabelas) {
            retratos.insert(t, Texto(SqlRetrato(t)));
            linhas.insert(t, Contar(t));
        }
        // Semear does not change an existing client, so the new exercise has to be set here.
        // CADCLI holds a single row at this point, which is why no condition is needed.
        m_admin->ExecSQL("UPDATE CADCLI SET MEXER = :M", {{"M", c.Depois}});
        EXPECT_EQ(Semear(c.UF, c.Depois), 0) << m_ultimosErros.toStdString();
        for (const char *t : c.Intactas)
            EXPECT_EQ(Texto(SqlRetrato(t)), retratos.value(t)) << t;
        // Checked after the second run without asking which run wrote the code: TO 704 comes from
        // 2022 and must still be there, 604 arrives with 2023.
        for (const auto &[t, codigo] : c.Presentes) {
            const QString sql = QLatin1String(t) == QLatin1String("FONRO")
                                    ? QStringLiteral("SELECT COUNT(*) FROM FONRO WHERE FONRO = CAST(:C AS BIGINT) AND DB = 1")
                                    : QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %1 = :C AND DB = 1").arg(t);
            EXPECT_EQ(Valor(sql, {{"C", codigo}}).toLongLong(), 1) << t << " " << codigo;
        }
        for (const auto &[t, n] : c.Acrescidas)
            EXPECT_EQ(Contar(t) - linhas.value(t), n) << t;
    }
}

// AM 2025 has two markers that act separately. With source marker 762 stored, indicators and
// groups are left alone; without complement marker 2301, the 49 complements and detail 0 are still
// written.
TEST_F(EstadosTest, AmWithItsSourceMarkerButNotItsComplementMarkerGetsOnlyTheComplements) {
    Cliente(1, "2025", "AM");
    InserirLinha(*m_admin, "FONGRUPO", {{"DB", 1}, {"PK_FONGRUPO", 0}, {"FONGRUPO", "762"}, {"FONGRUPODESC", "x"}});
    // another entity's complement marker does not hold the complements back
    InserirLinha(*m_admin, "FONCODIGO", {{"DB", 2}, {"PK_FONCODIGO", 0}, {"FONCODIGO", "2301"}});
    EXPECT_EQ(Semear("AM", "2025"), 0) << m_ultimosErros.toStdString();
    EXPECT_EQ(Contar("FONINDUSO"), 0);
    EXPECT_EQ(Contar("FONGRUPO"), 1);
    EXPECT_EQ(Texto("SELECT FONGRUPODESC FROM FONGRUPO WHERE DB = 1"), "x");
    // The 49 complements of kCasos, while the 3 indicators and 96 groups expected there on an
    // empty database are missing here by design.
    EXPECT_EQ(Contar("FONCODIGO"), 49);
    EXPECT_EQ(Contar("FONRO"), 1);
    EXPECT_EQ(Texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = 0 AND DB = 1"),
              "Recursos do Exercício Corrente ou Recursos de Exercícios Anteriores Comprometidos");
    // Entity 2 has lent its marker as a trap: the run for entity 1 must neither be stopped by it
    // nor write among that entity's rows.
    EXPECT_EQ(Contar("FONCODIGO", 2), 1);
}

// A row whose text was changed after a first run: a guard whose sentinel that run wrote holds it
// back; a step without guard, or whose sentinel its list never writes, writes it again.
struct TCasoReescrita {
    const char *UF;
    const char *Ano;
    const char *Tabela;
    const char *Codigo; // FONRO: the number
    const char *Texto;  // the list's text
    // Whether a second run restores Texto over a change made by hand; if false, the change must
    // survive.
    bool Reescrita;
};

// Knows FONGRUPO and FONCODIGO, and takes DESCRICAO for the rest, which is right for FONINDUSO and
// FONRO. The two link tables name their columns otherwise, so the cases that use this function
// must stay within those four.
QString ColunaTexto(const QString &tabela) {
    if (tabela == QLatin1String("FONGRUPO"))
        return QStringLiteral("FONGRUPODESC");
    if (tabela == QLatin1String("FONCODIGO"))
        return QStringLiteral("FONCODIGODESC");
    return QStringLiteral("DESCRICAO");
}

// The condition on the code alone, with :C to be bound; the caller adds the entity. FONRO needs
// the cast because the cases carry its number as text.
QString CondicaoCodigo(const QString &tabela) {
    return tabela == QLatin1String("FONRO") ? QStringLiteral("FONRO = CAST(:C AS BIGINT)")
                                            : QStringLiteral("%1 = :C").arg(tabela);
}

// Documents which steps repeat at each call and which stop after the first. Each case seeds,
// changes one text by hand and seeds again: for RN 2024 complement 0000 returns to "Não se
// aplica", while group 500 keeps "mudado", because its sentinel 721 was written by the first run.
TEST_F(EstadosTest, StepsWhoseSentinelTheirListDoesNotWriteRunAtEveryCall) {
    const TCasoReescrita casos[] = {
        // RN 2024: the complements' sentinel 3130 is of 2025; the groups' 721 is written
        {"RN", "2024", "FONCODIGO", "0000", "Não se aplica", true},
        {"RN", "2024", "FONGRUPO", "500", "Recursos não Vinculados de Impostos", false},
        // RN 2025: 722 is not in the list; the complements' 2211 is
        {"RN", "2025", "FONINDUSO", "1", "Recursos do Exercício Corrente", true},
        {"RN", "2025", "FONGRUPO", "500", "Recursos não Vinculados de Impostos", true},
        {"RN", "2025", "FONCODIGO", "0000", "Não se aplica", false},
        // RR 2024: no 3140 before 2025
        {"RR", "2024", "FONCODIGO", "0000", "Não se aplica", true},
        // RR: no guard up to 2021; 3140 is written from 2025
        {"RR", "2021", "FONGRUPO", "112", "Transferências do FUNDEB 70%", true},
        {"RR", "2025", "FONCODIGO", "0000", "Não se aplica", false},
        // PB: no guard in 2022; 605 is written in 2023; 863 and 1072 only from 2026
        {"PB", "2022", "FONCODIGO", "0000", "Recursos Ordinários", true},
        {"PB", "2023", "FONCODIGO", "0000", "Não se Aplica", false},
        {"PB", "2025", "FONGRUPO", "500", "Recursos não Vinculados de Impostos", true},
        {"PB", "2025", "FONCODIGO", "0000", "Não se Aplica", true},
        {"PB", "2026", "FONGRUPO", "500", "Recursos não Vinculados de Impostos", false},
        {"PB", "2026", "FONCODIGO", "0000", "Não se Aplica", false},
        // BA: the groups until 605 (2023), 605, 704 and 546 (2024: 546 comes in 2026); the details
        // at every run
        {"BA", "2023", "FONGRUPO", "502", "Recursos não vinculados da compensação de impostos", false},
        {"BA", "2024", "FONGRUPO", "502", "Recursos não vinculados da compensação de impostos", true},
        {"BA", "2023", "FONRO", "0", "Não se Aplica", true},
        // RO: the details' sentinel 3130 comes in 2025
        {"RO", "2024", "FONRO", "0", "Sem Detalhamento", true},
        {"RO", "2025", "FONRO", "0", "Sem Detalhamento", false},
        {"RO", "2025", "FONCODIGO", "500", "Recursos não Vinculados de Impostos", false},
        // GO 2021 has no guard; MT 2024's sentinel is of 2025; RS 2024's 0546 too
        {"GO", "2021", "FONCODIGO", "00", "Recursos Ordinários", true},
        {"MT", "2024", "FONCODIGO", "500", "Recursos não Vinculados de Impostos", true},
        {"RS", "2024", "FONCODIGO", "0500", "Recursos não Vinculados de Impostos", true},
        {"RS", "2024", "FONRO", "0", "Não se aplica", true},
        // PI 2025: the groups until 546 exists
        {"PI", "2025", "FONGRUPO", "502", "Recursos não vinculados da compensação de impostos", false},
        // MS 2023: the marker source holds the sources back; the complements follow while 1071 is missing
        {"MS", "2023", "FONINDUSO", "1", "Recursos do Exercício Corrente", false},
        {"MS", "2023", "FONCODIGO", "1001", "Identificação das despesas com manutenção e desenvolvimento do ensino",
         true},
    };
    int db = 1;
    for (const TCasoReescrita &c : casos) {
        SCOPED_TRACE(std::string(c.UF) + " " + c.Ano + " " + c.Tabela + " " + c.Codigo);
        const QString tabela = QString::fromLatin1(c.Tabela);
        const QString onde = CondicaoCodigo(tabela) + QStringLiteral(" AND DB = :DB");
        // One map serves the reads, the update and the count, as they share the condition with :C
        // and :DB.
        const QVariantMap p{{"C", c.Codigo}, {"DB", db}};
        EXPECT_EQ(Semear(c.UF, c.Ano, db), 0) << m_ultimosErros.toStdString();
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(ColunaTexto(tabela), tabela) + onde;
        // Makes sure the list's text is there before it is changed; otherwise a wrong text in the
        // case could be taken for a row that was not rewritten.
        EXPECT_EQ(Texto(sql, p), QString::fromUtf8(c.Texto));
        m_admin->ExecSQL(QStringLiteral("UPDATE %1 SET %2 = 'mudado' WHERE ").arg(tabela, ColunaTexto(tabela)) + onde, p);
        EXPECT_EQ(Semear(c.UF, c.Ano, db), 0) << m_ultimosErros.toStdString();
        EXPECT_EQ(Texto(sql, p), c.Reescrita ? QString::fromUtf8(c.Texto) : QStringLiteral("mudado"));
        // A rewrite must update the stored row in place: a second row with the same code would be
        // an insertion.
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ").arg(tabela) + onde, p).toInt(), 1);
        ++db;
    }
}

// Isolates the extra steps that follow the base list of sources in MS: each case plants the
// markers of one step with the text "antigo" and looks at whether one of the step's codes changed.
TEST_F(EstadosTest, MsSourcesOf2020And2021FollowTheirOwnProbes) {
    // 2020: the six sources again while any of 07, 65, 68 is missing; 2021: the six sources again
    // while 18 does not read "Transferências do FUNDEB - Impostos 70%" letter for letter. The base
    // sources are held back by their own marker 54, so only these steps may touch the rows.
    struct TCaso {
        const char *ano;
        std::vector<std::pair<const char *, const char *>> linhas; // code, text
        // A planted code that belongs to the step but whose own text does not decide anything, so
        // that a change in it can come only from the step having run.
        const char *conferida;                                     // a code of the step
        bool escrita;
    };
    // The text under which source 54 holds the base list back. Without it the base list would be
    // written as well, and a changed row could no longer be put down to the step under test.
    const char *base = "Transferências Fundo a Fundo de Recursos do SUS provenientes dos Governos Municipais";
    // In 2020 the codes alone count: with 68 missing the step runs, with 07, 65 and 68 present it
    // does not, whatever their texts. In 2021 the text of 18 counts letter for letter, so the same
    // words in capitals let the step run.
    const TCaso casos[] = {
        {"2020", {{"07", "antigo"}, {"65", "antigo"}}, "07", true},
        {"2020", {{"07", "antigo"}, {"65", "antigo"}, {"68", "antigo"}}, "07", false},
        {"2021", {{"18", "TRANSFERÊNCIAS DO FUNDEB - IMPOSTOS 70%"}, {"19", "antigo"}}, "19", true},
        {"2021", {{"18", "Transferências do FUNDEB - Impostos 70%"}, {"19", "antigo"}}, "19", false},
    };
    int db = 1;
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.ano) + " " + std::to_string(db));
        Cliente(db, c.ano, "MS");
        InserirLinha(*m_admin, "FONCODIGO",
                     {{"DB", db}, {"PK_FONCODIGO", 0}, {"FONCODIGO", "54"}, {"FONCODIGODESC", QString::fromUtf8(base)}});
        for (const auto &[codigo, texto] : c.linhas)
            InserirLinha(*m_admin, "FONCODIGO",
                         {{"DB", db}, {"PK_FONCODIGO", 0}, {"FONCODIGO", codigo},
                          {"FONCODIGODESC", QString::fromUtf8(texto)}});
        EXPECT_EQ(Semear("MS", c.ano, db), 0) << m_ultimosErros.toStdString();
        const QString texto = Texto("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = :C AND DB = :DB",
                                    {{"C", c.conferida}, {"DB", db}});
        // Checks only that the text changed or stayed; the wording of the new text is not part of
        // this test.
        EXPECT_EQ(texto != "antigo", c.escrita) << texto.toStdString();
        ++db;
    }
}

// Shows that the codes are compared as numbers, not as text, and that this guard concerns the
// groups alone.
TEST_F(EstadosTest, MsGroupsAreHeldBackByAnyGroupWhoseCodeReadsAsTheNumberOneOrTwo) {
    // 2019 to 2022 the groups 1 and 2 are written only while no group's code reads as the number 1 or
    // 2: "01" and "002" hold them back too; a code that is no number ("1A") matches nothing
    struct TCaso {
        std::vector<const char *> grupos; // stored before the run
        long long depois;                 // FONGRUPO rows after it
    };
    // "002" reads as 2 and holds the groups back, so the two planted rows remain 2. "1A" is no
    // number and "12" is twelve, so neither matches, and groups 1 and 2 join the planted ones to
    // make 4.
    const TCaso casos[] = {
        {{"01"}, 1},
        {{"002", "500"}, 2},
        {{"2"}, 1},
        {{"1A", "12"}, 4},
    };
    int db = 1;
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.grupos[0]));
        Cliente(db, "2020", "MS");
        for (const char *g : c.grupos)
            InserirLinha(*m_admin, "FONGRUPO", {{"DB", db}, {"PK_FONGRUPO", 0}, {"FONGRUPO", g}});
        EXPECT_EQ(Semear("MS", "2020", db), 0) << m_ultimosErros.toStdString();
        EXPECT_EQ(Contar("FONGRUPO", db), c.depois);
        // The 61 sources of MS 2020 are written in each case, so the guard on the groups must not
        // stop the rest of the block.
        EXPECT_EQ(Contar("FONCODIGO", db), 61);
        ++db;
    }
}

// A stored row is updated and not replaced, so what refers to its key stays valid; where a step
// only fills a gap, the stored text stays too. The last part compares the wording of one group
// between states.
TEST_F(EstadosTest, RowsAlreadyStoredKeepTheirKeysAndTakeTheListsTexts) {
    // RN 2019 on a database with some link groups but not 116: those are renamed in place, the
    // missing ones added
    Cliente(1, "2019", "RN");
    // Groups 001 and 410 are planted with an old name and without sentinel 116, so the list of RN
    // 2019 is written over them.
    InserirLinha(*m_admin, "VINGRUPO", {{"DB", 1}, {"PK_VINGRUPO", 0}, {"VINGRUPO", "001"}, {"VINGRUPONOME", "antigo"}});
    InserirLinha(*m_admin, "VINGRUPO", {{"DB", 1}, {"PK_VINGRUPO", 0}, {"VINGRUPO", "410"}, {"VINGRUPONOME", "antigo"}});
    // The keys are read from the table after the insertion and not assumed. They are sorted by
    // code, as in the read after the run, so the two lists can be compared as text.
    const QString chaves = Texto("SELECT LIST(PK_VINGRUPO, ' ') FROM (SELECT PK_VINGRUPO FROM VINGRUPO WHERE DB = 1 "
                                 "ORDER BY VINGRUPO)");
    EXPECT_EQ(Semear("RN", "2019"), 0) << m_ultimosErros.toStdString();
    // 54 is the total on an empty table as well: the two planted groups are among the list's own
    // and were not duplicated.
    EXPECT_EQ(Contar("VINGRUPO"), 54);
    EXPECT_EQ(Texto("SELECT LIST(PK_VINGRUPO, ' ') FROM (SELECT PK_VINGRUPO FROM VINGRUPO WHERE DB = 1 AND "
                    "VINGRUPO IN ('001', '410') ORDER BY VINGRUPO)"),
              chaves);
    EXPECT_EQ(Texto("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '001' AND DB = 1"), "Recursos Ordinários");
    EXPECT_EQ(Texto("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '410' AND DB = 1"),
              "Recursos vinculados ao RPPS - Plano Previdenciário - Defensoria Pública do Estado");

    // TO: the detail 0 is written only where the table has none, so a stored one keeps its text
    Cliente(2, "2022", "TO");
    // Detail 0 is the only detail the list of TO writes. Here it exists already with a text of its
    // own, which the run must respect, unlike the groups of RN above.
    InserirLinha(*m_admin, "FONRO", {{"DB", 2}, {"PK_FONRO", 0}, {"FONRO", 0}, {"DESCRICAO", "guardado"}});
    EXPECT_EQ(Semear("TO", "2022", 2), 0) << m_ultimosErros.toStdString();
    EXPECT_EQ(Contar("FONRO", 2), 1);
    EXPECT_EQ(Texto("SELECT DESCRICAO FROM FONRO WHERE FONRO = 0 AND DB = 2"), "guardado");

    // BA writes 503 from 2024 without the final point that PI and TO give it from 2025
    const char *casos[][3] = {{"BA", "2023", nullptr},
                              {"BA", "2024", "Apoio financeiro da União em decorrência de estado de calamidade pública"},
                              {"PI", "2024", nullptr},
                              {"PI", "2025", "Apoio financeiro da União em decorrência de estado de calamidade pública."},
                              {"TO", "2025", "Apoio financeiro da União em decorrência de estado de calamidade pública."}};
    // Entities 1 and 2 were used above, so the numbering of these cases goes on from 3.
    int db = 3;
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c[0]) + " " + c[1]);
        EXPECT_EQ(Semear(c[0], c[1], db), 0) << m_ultimosErros.toStdString();
        // Read as a variant and not through Texto, which would make a missing group and an empty
        // text look the same.
        const QVariant v = Valor("SELECT FONGRUPODESC FROM FONGRUPO WHERE FONGRUPO = '503' AND DB = :DB", {{"DB", db}});
        // A null third entry means that group 503 is not yet in the list of that exercise. For BA
        // 2024 and PI 2025 the texts differ in nothing but the final point, so an exact comparison
        // is needed.
        if (c[2])
            EXPECT_EQ(v.toString(), QString::fromUtf8(c[2]));
        else
            EXPECT_TRUE(v.isNull()) << v.toString().toStdString();
        ++db;
    }
}

// Plants a block's marker with little or nothing else and checks that the block still stays out:
// what is missing besides the marker does not count.
TEST_F(EstadosTest, MarkersOfTheNationalListsHoldTheirBlocksBackWhateverElseIsMissing) {
    // the rows put there (table, code, text); whether the lists were written
    struct TLinha {
        const char *tabela, *codigo, *texto;
    };
    struct TCaso {
        const char *uf, *ano;
        std::vector<TLinha> linhas;
        const char *contada; // a table the block would fill
        bool escrita;
    };
    // MT 2023 needs both texts together: 502 beginning with "RECURSOS N" and 501 with "OUTROS
    // RECURSOS N" once put in upper case. The last two cases break one half each, the first by the
    // text of 502 and the second by leaving 501 out, and the lists are then written.
    const TCaso casos[] = {
        // RS 2025: 1546 present, nothing is deleted or added
        {"RS", "2025", {{"FONCODIGO", "1546", "x"}, {"FONCODIGO", "0500", "x"}}, "FONCODIGO", false},
        // MA 2025: 762 present, 503 missing
        {"MA", "2025", {{"FONGRUPO", "762", "x"}}, "FONINDUSO", false},
        // MT 2023: 502 must read "RECURSOS N..." in upper case, and 501 "OUTROS RECURSOS N..."
        {"MT", "2023", {{"FONCODIGO", "502", "Recursos não vinculados"}, {"FONCODIGO", "501", "outros recursos não"}},
         "FONINDUSO", false},
        {"MT", "2023", {{"FONCODIGO", "502", "Outros"}, {"FONCODIGO", "501", "outros recursos não"}}, "FONINDUSO",
         true},
        {"MT", "2023", {{"FONCODIGO", "502", "Recursos não vinculados"}}, "FONINDUSO", true},
    };
    int db = 1;
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.ano + " " + std::to_string(db));
        Cliente(db, c.ano, c.uf);
        // Rows planted in the very table that is counted afterwards; they must not be mistaken for
        // written ones.
        long long antes = 0;
        for (const TLinha &l : c.linhas) {
            const QString t = QString::fromLatin1(l.tabela);
            InserirLinha(*m_admin, t,
                         {{"DB", db}, {"PK_" + t, 0}, {t, l.codigo},
                          {t == "FONGRUPO" ? "FONGRUPODESC" : "FONCODIGODESC", QString::fromUtf8(l.texto)}});
            if (t == QLatin1String(c.contada))
                ++antes;
        }
        EXPECT_EQ(Semear(c.uf, c.ano, db), 0) << m_ultimosErros.toStdString();
        // For RS 2025 two sources are planted and two are expected afterwards, so 2 > 2 is false
        // and the list was left alone. For MT the planted rows lie in FONCODIGO and FONINDUSO
        // starts at 0, so a single indicator is enough to show that the block ran.
        EXPECT_EQ(Contar(c.contada, db) > antes, c.escrita);
        ++db;
    }
}

// Runs one state after another against locked catalogues and checks who reports the failure and in
// which words. Each run must add one error dialog, neither none nor several.
TEST_F(EstadosTest, EachBlocksFailureIsShownWithItsOwnMessage) {
    // every catalogue unreadable: the first statement of each block fails and the block's handler,
    // or the run's where the block has none, reports it in one error dialog
    for (const char *t : kTabelas)
        m_admin->ExecDirect(QStringLiteral("REVOKE SELECT ON %1 FROM BHOWJXT7").arg(QLatin1String(t)));
    // The beginning shared by several blocks; each case adds the rest with the name of its court's
    // system.
    const char *const fontes = "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO ";
    struct TCaso {
        const char *uf, *ano;
        QString prefixo;
    };
    // The message of the run itself, expected for the states whose block does not catch its own
    // errors.
    const QString geral = QStringLiteral("Atualizando Fontes \rErro: ");
    // The prefixes follow the messages to the letter, including what looks uneven: a blank before
    // "!" for ECONTAS, one or two carriage returns before the error, "Erro" or "ERRO". Changing a
    // message in a block means changing it here.
    const TCaso casos[] = {
        {"CE", "2022", geral},
        {"RS", "2024", geral},
        {"AM", "2025", geral},
        {"AL", "2022", geral},
        {"GO", "2021", geral},
        {"SE", "2020", QString::fromUtf8(fontes) + "de acordo com o SAGRES 2020! \r\rERRO:"},
        {"PI", "2020", QString::fromUtf8(fontes) + "de acordo com o SAGRES 2020! \r\rERRO:"},
        {"TO", "2023", QString::fromUtf8(fontes) + "de acordo com o SICAP 2023! \r\rERRO:"},
        {"SE", "2022", QString::fromUtf8(fontes) + "de acordo com o SAGRES 2022! \r\rERRO:"},
        {"SP", "2023", QString::fromUtf8(fontes) + QString::fromUtf8("e CODIGO DE APLICAÇÃO de acordo com o AUDESP 2023! \r\rERRO:")},
        {"PA", "2021", QString::fromUtf8(fontes) + "de acordo com o ECONTAS ! \r\rERRO:"},
        {"PE", "2021", QString::fromUtf8(fontes) + "de acordo com o SAGRES ! \r\rERRO:"},
        {"MG", "2023", QString::fromUtf8(fontes) + QString::fromUtf8("e CODIGO DE APLICAÇÃO de acordo com o TORVIM! \r\rERRO:")},
        {"RO", "2024", QString::fromUtf8(fontes) + QString::fromUtf8("e CODIGO DE APLICAÇÃO de acordo com o SIGAP! \r\rERRO:")},
        {"MA", "2024", QString::fromUtf8(fontes) + QString::fromUtf8("de acordo com a tabela do TCE-MA em conformidade com "
                                                                     "PORTARIA Nº 1107, DE 05 DE SETEMBRO DE 2018!\r\rERRO:")},
        {"MT", "2024", QString::fromUtf8("Ocorreram problemas na atualização das tabelas de FONTE E DESTINAÇÃO DE RECURSOS "
                                         "conforme a tabela do APLIC.\rErro: ")},
        {"MS", "2024", QString::fromUtf8("Ocorreram problemas na atualização das tabelas de FONTE/DESTINAÇÃO DE RECURSOS de "
                                         "acordo com a tabela disponibilizada pelo TORVIM.\rErro: ")},
    };
    int db = 1;
    for (const TCaso &c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.ano);
        // The recorder is never emptied during the test, so each case measures its own dialogs as
        // a difference.
        const int antes = m_dialogos->Count();
        Semear(c.uf, c.ano, db);
        // Stops the test on a wrong count, since the last dialog would otherwise be that of an
        // earlier case and its text would mislead.
        ASSERT_EQ(m_dialogos->Count(), antes + 1);
        EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtError);
        const QString texto = m_dialogos->Last().Text;
        EXPECT_TRUE(texto.startsWith(c.prefixo)) << texto.toStdString();
        // Something must follow the prefix: a message without the database's own error would not
        // tell the user what went wrong.
        EXPECT_GT(texto.size(), c.prefixo.size());
        // Semear creates a new validator each time, so Erros holds the text of this run alone and
        // can be compared whole with the dialog.
        EXPECT_EQ(m_ultimosErros, texto);
        ++db;
    }
}

} // namespace
