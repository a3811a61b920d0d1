/*
 * Checks the validators of the two Brazilian taxpayer numbers, CPF and CNPJ, with lists of numbers
 * to accept and refuse. Each test makes one constant validator and streams the number into the
 * failure text.
 */
#include "foundation/utils/DocumentoVerifica.h"

#include <gtest/gtest.h>

TEST(DocumentoVerifica, Cpf) {
    // For 529982247 the weights 10 to 2 sum to 295, rest 9, giving 11 - 9 = 2; with that 2
    // appended, weights 11 to 2 sum to 347, rest 6, giving 5.
    const TCPFVerifica cpf;
    for (const char *ok : {"529.982.247-25", "52998224725", "111.444.777-35", " 111 444 777 35 "})
        EXPECT_TRUE(cpf.IsValid(ok)) << ok;
    for (const char *bad : {"52998224724", "52998224715", "5299822472", "529982247250", "529.982.247-2X", "",
                            "abc", "529,982,247-25"})
        EXPECT_FALSE(cpf.IsValid(bad)) << bad;
}

TEST(DocumentoVerifica, CnpjNumericAndAlphanumeric) {
    const TCNPJVerifica cnpj;
    // 12ABC34501DE: sum with weights 5432 98765432 is 459 (rest 8 -> 3); with the 3 appended and
    // weights 65432 98765432 the sum is 424 (rest 6 -> 5). ZZ0000000001: 380 -> 5, 475 -> 9.
    for (const char *ok : {"11.222.333/0001-81", "11222333000181", "12ABC34501DE35", "12.ABC.345/01DE-35",
                           "12abc34501de35", "ZZ000000000159"})
        EXPECT_TRUE(cnpj.IsValid(ok)) << ok;
    for (const char *bad : {"11222333000182", "12ABC34501DE36", "12ABC34501DE3A", "12ABC34501D!35",
                            "1122233300018", "112223330001811", "", "ZZ000000000158", "ÁZ000000000159"})
        EXPECT_FALSE(cnpj.IsValid(bad)) << bad;
}
