#pragma once
/// The scores of the last KPARTIDAS matches of each place, oldest first, kept in the preference
/// store as a ring of integers under keys of our own:
///   "historico_<lugar>_total"  how many matches of the place were ever recorded
///   "historico_<lugar>_<k>"    the score of match number n, at k = n mod KPARTIDAS
/// A damaged total reads as 0 (nothing recorded); a damaged or missing score in the ring is
/// left out of the answer. Writes become durable at the store's next flush.
#include <string>
#include <vector>

class HistoricoDePartidas {
  public:
    static constexpr int KPARTIDAS = 20;
    static constexpr int LUGARES = 6;

    HistoricoDePartidas() = delete;

    static void Guarda(int lugar, int pontos);
    static std::vector<int> Ultimas(int lugar);

  private:
    static std::string Chave(int lugar, const std::string& parte);
};
