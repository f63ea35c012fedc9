#include "match/MensagemEducacional.h"

#include "foundation/Database.h"

const std::array<std::string, MensagemEducacional::QUANTIDADE>& MensagemEducacional::mensagens() {
    // Built on first use, in the order the rotation shows them.
    static const std::array<std::string, QUANTIDADE> lista = {
        "O lixo jogado nas ruas pode entupir os bueiros, causando enchentes.",
        "53% do lixo brasileiro é constituído de material orgânico.",
        "O Brasil recicla 97% das latinhas de alumínio descartadas.",
        "O Brasil recicla 55% das garrafas PETs descartadas.",
        "Para despoluir um rio leva-se aproximadamente 30 anos.",
        "Um brasileiro produz cerca de 1 kg de lixo por dia.",
        "A energia economizada com a reciclagem de 1 lata de alumínio é suficiente para assistir "
        "TV "
        "por 3 horas.",
        "A energia economizada com a reciclagem de apenas 1 garrafa de vidro dá para manter 1 "
        "lâmpada de 100 watts ligada por 4 horas.",
        "A reciclagem de 1 tonelada de plástico economiza 130 quilos de petróleo.",
        "Uma tonelada de papel reciclado economiza 2,5 barris de petróleo usados em sua "
        "fabricação.",
        "Pilhas e baterias são um lixo perigosíssimo porque têm materiais tóxicos, não as misture "
        "com lixo comum.",
        "Produtos com selos \"verdes\" são de indústrias que respeitam a Natureza.",
        "Uma lata de alumínio pode ser reciclada infinitas vezes.",
        "O vidro é 100% reciclável.",
        "Uma árvore produz 100 rolos de papel higiênico.",
        "O Brasil é o país que mais recicla latas de alumínio no mundo.",
        "Há milhares de pessoas que vivem da coleta de latas de alumínio no Brasil.",
        "A cada 50 quilos de papel reciclado uma árvore deixa de ser cortada.",
        "A reciclagem é uma das grandes soluções para o problema do lixo.",
        "A reciclagem ajuda na preservação dos recursos naturais.",
        "Ao reciclarmos papel, poupamos o corte de muitas árvores.",
        "Ao reciclarmos latas, poupamos o alumínio que vem da natureza.",
        "Quando o lixo está separado e limpo, fica mais fácil para reciclar.",
        "Em casa devemos ter, ao menos, 3 lixeiras: uma para lixo orgânico, outra para material "
        "reciclável e outra para material não reciclável.",
        "Separar o lixo, além de fácil, é necessário.",
        "50 kg de papel reciclado evitam o corte de uma árvore de eucalipto de 6 anos",
        "O plástico é originário do petróleo que é um recurso mineral não renovável.",
        "O metal é originário da bauxita que é um recurso mineral não renovável.",
        "O vidro tem tempo indeterminado de decomposição.",
        "Há vidros não recicláveis, por exemplo: espelhos, lâmpadas, cristais, cerâmica, porcelana "
        "e vidros de automóveis.",
        "A maioria do lixo produzido no mundo tem como base o plástico.",
        "Todos os tipos de latas de alumínio são recicláveis, juntamente com seus lacres.",
        "Antes de separar o lixo, você precisa saber o que é ou não reciclável.",
        "É importante separar o lixo reciclável em materiais: papéis, vidros, plásticos e metais.",
        "Lixo orgânico é aquele originário de restos de alimento, madeira, ossos, etc.",
        "Alguns materiais orgânicos podem ser reutilizados no processo de fabricação de adubo "
        "orgânico.",
        "Na hora de separar os materiais para reciclagem é essencial limpar todos eles para não "
        "atrair insetos, ratos e outros animais.",
        "Para fabricar 1 tonelada de papel utilizam-se 100 mil litros de água e 5 mil KW de "
        "energia "
        "elétrica.",
        "As pilhas e baterias contêm em sua composição substâncias tóxicas que podem causar sérios "
        "problemas ao homem.",
        "A reciclagem da embalagem Longa Vida economiza o corte de árvores.",
        "Os pneus usados podem ser reciclados.",
        "Lixo biodegradável é aquele que a natureza consegue fazer desaparecer rápido.",
        "Reciclar é aproveitar novamente materiais que vão para o lixo.",
    };
    return lista;
}

std::string MensagemEducacional::GetMensagem() {
    // The store only ever holds 0..42 from here, but it is outside data: a tampered negative
    // index still lands on a message instead of reading before the list.
    int i = Database::GetIndiceMensagem() % QUANTIDADE;
    if (i < 0) i += QUANTIDADE;
    Database::SetIndiceMensagem((i + 1) % QUANTIDADE);
    return mensagens()[static_cast<size_t>(i)];
}
