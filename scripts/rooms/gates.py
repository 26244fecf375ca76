"""Sentences an object's script needs in every language, by class: text t
must have at least n sentences where the script lets a sentence through
without counting (a reward, a picture change) or puts a question or a
reward at it. A room checks its objects' texts against this table; the
objects' documents (docs/episode1-objects.md, docs/episode2-objects.md)
say which sentence does what."""

GATES = {
    # the shovel is taken as sentence 3 starts; the question stands before it
    "Ep1_BoxEvent": {0: 4},
    # the box opens at sentence 2, the bear at 3; the open bear reads sentence 4
    "Ep1_CabinetEvent": {0: 1, 1: 1, 2: 3, 3: 5},
    # the question before sentence 3; the doll and the scissors
    "Ep1_ClothEvent": {0: 3, 1: 1, 2: 2},
    # the question before sentence 1 of text 1
    "Ep1_CrawEvent": {0: 1, 1: 2, 2: 1},
    # the question before sentence 1
    "Ep1_DoorEvent": {0: 2},
    # the question before sentence 2; the memo hands the water over at sentence 1
    "Ep1_FlowerEvent": {0: 3, 1: 2},
    # the diary's pages change picture at sentences 3, 6, 8 and 11; once the
    # date figure is closed every calendar text starts at its sentence 1
    "Ep1_GuestTableEvent": {0: 1, 1: 12, 2: 2, 3: 2, 4: 2, 5: 2, 6: 2, 7: 2, 8: 1},
    # the bottom drawer's keyhole at 2, the question with sentence 3, the
    # drawer opening as 4 starts; an open drawer reads from sentence 5
    "Ep1_DrawerEvent": {0: 1, 1: 8},
    # the unlocked lock opens the door as sentence 3 starts
    "Ep1_LockEvent": {0: 1, 1: 4},
    "Ep1_NoticeEvent": {0: 1},
    # the first five sentences read at once, the rest after two discoveries
    "Ep1_PaperEvent": {0: 6},
    "Ep1_PhotoEvent": {0: 1, 1: 1, 2: 1},
    # after each question the text goes on at sentence 3 (of the same text
    # after a no, of the next one after a yes)
    "Ep1_PlantEvent": {0: 4, 1: 4, 2: 4},
    # the key comes with sentence 2; the look inside after the question at 1
    "Ep1_ShipEvent": {0: 3, 1: 2},
    # the child's picture and the death paper, each after its question at 1
    "Ep1_TableEvent": {0: 1, 1: 2, 2: 2},
    # the clue is sentence 4 of text 0; the search after the question at 1
    "Ep1_TrashEvent": {0: 5, 1: 2},
    # upstairs: the door's question before sentence 1
    "Ep2_DoorEvent": {0: 1},
    "Ep2_BedEvent": {0: 1, 1: 1},
    # the book's pages at sentences 1 and 2, and its last sentence (4) sends
    # the player back to the tea table; the drawer's question before 1, and
    # an open drawer reads from sentence 3; the other drawer stops at 0
    "Ep2_CabinetEvent": {0: 5, 1: 4, 2: 1},
    # the question before sentence 2, which prints after a yes; the light
    # plays with sentence 0 of text 1, whose last sentence (5) sends the
    # player back to the tea table; text 2 is text 0 once the hair tie is
    # knotted on, with its question before 2 and the light from 3
    "Ep2_LightEvent": {0: 3, 1: 6, 2: 3},
    # the long text goes on to the bed from sentence 5; the matches come
    # with sentence 2 of text 2, after the question
    "Ep2_TableEvent": {0: 1, 1: 6, 2: 3},
    # sentences 0 and 1 always print, 2 without the matches; lit, the text
    # goes on at sentence 3
    "Ep2_CandleEvent": {0: 3, 1: 4},
    # the key opens at sentence 1, the drawing shows at 2 and later readings start there
    "Ep2_ClosetEvent": {0: 1, 1: 3},
    "Ep2_DollhouseEvent": {0: 1, 1: 1},
    # the inside's second sentence shows the inside's picture
    "Ep2_TrashEvent": {0: 1, 1: 1, 2: 1, 3: 2},
    "Ep2_LibraryEvent": {0: 1},
    # a new text after each visit, up to the seventh
    "Ep2_MirrorEvent": {0: 1, 1: 1, 2: 1, 3: 1, 4: 1, 5: 1, 6: 1},
    # the question before sentence 2, which follows a yes
    "Ep2_ViolinEvent": {0: 3},
    "Ep2_SlipperEvent": {0: 1},
    "Ep2_ShoesEvent": {0: 1},
    "Ep2_FlowerEvent": {0: 1},
    "Ep2_TeaEvent": {0: 1},
}
