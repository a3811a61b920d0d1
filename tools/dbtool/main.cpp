#include <cstdio>
int main() { std::puts("zuv_dbtool: em construção"); return 0; }
