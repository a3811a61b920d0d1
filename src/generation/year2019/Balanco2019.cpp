// The 2019 balance writers that differ from 2020. The eighteen files keep the 2020 names, records and
// rules but for:
// - REP: the three amounts in 13 characters (a record of 59);
// - BLP: the two amounts in 13 characters (a record of 38), and the industrial assets (group "05") on
//   every "1232101" account instead of the "123210198" ones only.
#include "generation/year2019/Balanco2019.h"

#include "generation/writers/BalancoComum.h"
#include "generation/year2019/DmArqs_2019.h"
#include "generation/year2020/Balanco2020.h"

void RegistraEscritores2019Balanco(TDmArqs_2019 &g) {
    TDmArqs_2019 *p = &g;
    const QString balanco = TiposGeracao::Balanco;
    g.RegistraEscritor(balanco, QStringLiteral("REP"), [p](const QString &) {
        TOpcoesBalancoREPPatrimonio o;
        o.LarguraValor = 13;
        GeraBalancoREPDoPatrimonioLiquido(*p, o);
    });
    g.RegistraEscritor(balanco, QStringLiteral("BLP"), [p](const QString &) {
        TOpcoesBalancoBLP o = OpcoesBalancoBLP2020();
        o.LarguraValor = 13;
        o.ContaBensIndustriais = QStringLiteral("1232101");
        GeraBalancoBLP(*p, o);
    });
}
