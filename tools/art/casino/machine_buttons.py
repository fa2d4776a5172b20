"""The shading of the machines' buttons and plates, which is stretched and tinted to suit each."""

from machine_parts import down, rect, save

save("games/kit/art/machine/metal", 100, 100, rect(0, 0, 100, 100, down("#ffffff #8a8a8a #000000")))
save("games/kit/art/machine/dome", 100, 100, rect(0, 0, 100, 100, down("#ffffff/.6 #ffffff/0@.38 #000000/0@.4 #000000/.3")))
