"""The test room's words in its five languages: the three objects' names
and texts. The interface labels and the tutorial are the episodes' own, in
assets/texts/common."""

RADIO = {
    "name": ("낡은 라디오", "Old radio", "古いラジオ", "旧收音机", "Radio vieja"),
    "texts": [
        {"Korean": ["다이얼 바늘이 한쪽 끝에 멈춰 있다.", "돌려 봐도 잡음뿐이다."],
         "English": ["The dial needle is stuck at one end.", "Turning it brings only static."],
         "Japanese": ["ダイヤルの針が端で止まっている。", "回しても雑音しか聞こえない。"],
         "Chinese": ["刻度盘的指针卡在一头。", "怎么转都只有沙沙的杂音。"],
         "Spanish": ["La aguja del dial está atascada en un extremo.", "Al girarla solo se oye estática."]},
        {"Korean": ["스피커 천에 먼지가 두껍게 앉았다.", "누군가 손가락으로 쓴 글자가 있다.$\"돌아와\""],
         "English": ["Thick dust covers the speaker cloth.", "Someone wrote in it with a finger.$\"Come back\""],
         "Japanese": ["スピーカーの布に埃が厚く積もっている。", "誰かが指で書いた文字がある。$「かえってきて」"],
         "Chinese": ["喇叭布上积了厚厚一层灰。", "有人用手指在上面写了字。$“回来”"],
         "Spanish": ["Una capa de polvo cubre la tela del altavoz.", "Alguien escribió con el dedo.$«Vuelve»"]},
        {"Korean": ["손잡이가 두 개 있다.", "하나는 헐겁게 헛돈다."],
         "English": ["There are two knobs.", "One of them spins loose."],
         "Japanese": ["つまみが二つある。", "片方はゆるく空回りする。"],
         "Chinese": ["有两个旋钮。", "其中一个松松地空转。"],
         "Spanish": ["Tiene dos perillas.", "Una de ellas gira suelta."]},
    ],
}

ALBUM = {
    "name": ("사진첩", "Photo album", "アルバム", "相册", "Álbum de fotos"),
    "texts": [
        {"Korean": ["붉은 천으로 싼 사진첩이다.", "모서리가 닳도록 자주 넘겨 본 것 같다."],
         "English": ["A photo album bound in red cloth.", "Its corners are worn from much turning."],
         "Japanese": ["赤い布張りのアルバムだ。", "角がすり切れるほど何度もめくられたようだ。"],
         "Chinese": ["一本红布封面的相册。", "边角都翻得起毛了。"],
         "Spanish": ["Un álbum forrado de tela roja.", "Tiene las esquinas gastadas de tanto hojearlo."]},
        {"Korean": ["사진 한 장이 빠져 있다.", "빈자리만 유난히 하얗다."],
         "English": ["One photograph is missing.", "Only the empty space is oddly white."],
         "Japanese": ["写真が一枚抜けている。", "その跡だけが妙に白い。"],
         "Chinese": ["少了一张照片。", "只有那块空位白得出奇。"],
         "Spanish": ["Falta una fotografía.", "Solo ese hueco está extrañamente blanco."]},
    ],
}

CHEST = {
    "name": ("나무 궤짝", "Wooden chest", "木の箱", "木箱", "Baúl de madera"),
    "texts": [
        # Sentence 1 ends in the question; 2 answers yes, 3 answers no.
        {"Korean": ["무거운 나무 궤짝이다.", "자물쇠가 녹슬어 부서져 있다.$열어 볼까?",
                    "뚜껑이 삐걱이며 열린다.$빨간 끈으로 묶은 편지 다발이 있다.", "그냥 두기로 했다."],
         "English": ["A heavy wooden chest.", "The lock has rusted through.$Open it?",
                     "The lid creaks open.$Inside, letters tied with red string.", "You leave it shut."],
         "Japanese": ["重たい木の箱だ。", "錠前は錆びて壊れている。$開けてみる？",
                      "ふたがきしみながら開いた。$赤い紐で束ねた手紙が入っている。", "そのままにしておこう。"],
         "Chinese": ["一个沉甸甸的木箱。", "锁已经锈坏了。$要打开看看吗？",
                     "箱盖吱呀一声开了。$里面是一叠用红绳捆着的信。", "还是别动它了。"],
         "Spanish": ["Un pesado baúl de madera.", "La cerradura está oxidada y rota.$¿Lo abres?",
                     "La tapa se abre con un crujido.$Dentro hay cartas atadas con un cordel rojo.",
                     "Decides dejarlo cerrado."]},
        {"Korean": ["궤짝은 아까 그대로다."],
         "English": ["The chest is just as you left it."],
         "Japanese": ["箱はさっきのままだ。"],
         "Chinese": ["箱子还是刚才的样子。"],
         "Spanish": ["El baúl está tal como lo dejaste."]},
    ],
}
