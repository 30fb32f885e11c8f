<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>AppKey</name>
    <message>
        <source>Shortcut %1</source>
        <translation>शॉर्टकट %1</translation>
    </message>
</context>
<context>
    <name>Base</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
</context>
<context>
    <name>BoardPicture</name>
    <message>
        <source>tap · hold</source>
        <translation>टैप · दबाए रखें</translation>
    </message>
    <message>
        <source>double click the tape</source>
        <translation>टेप पर डबल क्लिक करें</translation>
    </message>
    <message>
        <source>step back</source>
        <translation>एक कदम पीछे</translation>
    </message>
    <message>
        <source>State</source>
        <translation>राज्य</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>20+ tools</source>
        <translation>20+ टूल्स</translation>
    </message>
    <message>
        <source>E-way</source>
        <translation>ई-वे</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>रिटर्न</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>ट्रैक</translation>
    </message>
    <message>
        <source>Forms</source>
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>अप्रैल</translation>
    </message>
    <message>
        <source>May</source>
        <translation>मई</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>जून</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>जुलाई</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>रेटिंग</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>मेल</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>स्टोर</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेयर करें</translation>
    </message>
</context>
<context>
    <name>BottomSheet</name>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>BusyOverlay</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>CalculatorScreen</name>
    <message>
        <source>Calculator</source>
        <translation>कैलकुलेटर</translation>
    </message>
</context>
<context>
    <name>CarouselScreen</name>
    <message>
        <source>Tips</source>
        <translation>सुझाव</translation>
    </message>
    <message>
        <source>Welcome to Velmora</source>
        <translation>Velmora में आपका स्वागत है</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>पृष्ठ</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>पृष्ठ %1 / %2</translation>
    </message>
</context>
<context>
    <name>ChangeGSTScreen</name>
    <message>
        <source>Change GST %</source>
        <translation>GST % बदलें</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>रीसेट करें</translation>
    </message>
    <message>
        <source>Add GST</source>
        <translation>GST जोड़ें</translation>
    </message>
    <message>
        <source>Remove GST</source>
        <translation>GST हटाएँ</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>तैयार दरें</translation>
    </message>
    <message>
        <source>A preset fills the fields; Save keeps them.</source>
        <translation>तैयार दरें चुनने पर खाने भर जाते हैं; “सहेजें” दबाने पर ये दरें सहेजी जाती हैं।</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
</context>
<context>
    <name>ChoiceSheet</name>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Feedback</source>
        <translation>प्रतिक्रिया भेजें</translation>
    </message>
    <message>
        <source>Umm! looks like we are doing just okay! why
don’t you give us your feedback?</source>
        <translation>हम्म! लगता है हम बस ठीक-ठाक कर रहे हैं! क्यों न
आप हमें अपनी प्रतिक्रिया दें?</translation>
    </message>
    <message>
        <source>Submit Review</source>
        <translation>समीक्षा भेजें</translation>
    </message>
    <message>
        <source>Yay! we are always trying to do our best!</source>
        <translation>वाह! हम हमेशा अपना सर्वश्रेष्ठ देने की कोशिश करते हैं!</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>Mail not setup, please set and try again.</source>
        <translation>मेल सेट नहीं है, कृपया सेट करके फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Mail Error</source>
        <translation>मेल त्रुटि</translation>
    </message>
    <message>
        <source>No mail program is set up on this computer.</source>
        <translation>इस कंप्यूटर पर कोई मेल प्रोग्राम सेट नहीं है।</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>Rate our service to help us do everything better!</source>
        <translation>हमारी सेवा को रेटिंग दें, ताकि हम सब कुछ और बेहतर कर सकें!</translation>
    </message>
    <message>
        <source>Oh! Too bad! Why don’t you giive us
some feedback?</source>
        <translation>ओह! यह तो अच्छा नहीं हुआ! क्यों न आप हमें
अपनी प्रतिक्रिया दें?</translation>
    </message>
</context>
<context>
    <name>FeedbackCard</name>
    <message>
        <source>Rate Velmora</source>
        <translation>Velmora को रेटिंग दें</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Your feedback</source>
        <translation>आपकी प्रतिक्रिया</translation>
    </message>
    <message>
        <source>Tell us what we could do better</source>
        <translation>हमें बताएँ कि हम क्या बेहतर कर सकते हैं</translation>
    </message>
</context>
<context>
    <name>GSTCell</name>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
</context>
<context>
    <name>GSTQRSheet</name>
    <message>
        <source>My GSTIN QR Code</source>
        <translation>मेरा GSTIN QR कोड</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR कोड</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेयर करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>GSTverfyScreen</name>
    <message>
        <source>Search GSTIN</source>
        <translation>GSTIN खोजें</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Saved taxpayers</source>
        <translation>सहेजे गए करदाता</translation>
    </message>
    <message>
        <source>No saved GSTINs yet — search one above.</source>
        <translation>अभी कोई GSTIN सहेजा नहीं गया है — ऊपर एक खोजें।</translation>
    </message>
</context>
<context>
    <name>GstinField</name>
    <message>
        <source>Enter GSTIN</source>
        <translation>GSTIN दर्ज करें</translation>
    </message>
    <message>
        <source>GSTIN</source>
        <translation>GSTIN</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Menu</source>
        <translation>मेनू</translation>
    </message>
</context>
<context>
    <name>InputLine</name>
    <message>
        <source>memory holds a value</source>
        <translation>मेमोरी में एक मान है</translation>
    </message>
    <message>
        <source>inter-state sales: IGST</source>
        <translation>अंतर-राज्यीय बिक्री: IGST</translation>
    </message>
    <message>
        <source>grand total</source>
        <translation>कुल योग</translation>
    </message>
    <message>
        <source>DEC F</source>
        <translation>दशमलव F</translation>
    </message>
    <message>
        <source>DEC 4</source>
        <translation>दशमलव 4</translation>
    </message>
    <message>
        <source>DEC 3</source>
        <translation>दशमलव 3</translation>
    </message>
    <message>
        <source>DEC .00</source>
        <translation>दशमलव .00</translation>
    </message>
    <message>
        <source>DEC 0</source>
        <translation>दशमलव 0</translation>
    </message>
    <message>
        <source>5/4</source>
        <translation>5/4</translation>
    </message>
    <message>
        <source>CUT</source>
        <translation>काट</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>Decimals: %1</source>
        <translation>दशमलव: %1</translation>
    </message>
    <message>
        <source>Rounding: %1</source>
        <translation>पूर्णांकन: %1</translation>
    </message>
    <message>
        <source>FULL</source>
        <translation>पूर्ण</translation>
    </message>
    <message>
        <source>carrying full precision</source>
        <translation>पूरे दशमलव आगे रखे जा रहे हैं</translation>
    </message>
</context>
<context>
    <name>InstanceAlert</name>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>InvoiceCard</name>
    <message>
        <source>GST invoices in a minute</source>
        <translation>एक मिनट में GST बीजक</translation>
    </message>
    <message>
        <source>Our invoice app turns a sale into a GST invoice to share as a PDF.</source>
        <translation>हमारा बीजक ऐप किसी बिक्री को GST बीजक बनाकर PDF के रूप में शेयर करता है।</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
</context>
<context>
    <name>KeyMapSheet</name>
    <message>
        <source>digits and the point</source>
        <translation>अंक और दशमलव बिंदु</translation>
    </message>
    <message>
        <source>plus, minus</source>
        <translation>जोड़, घटाव</translation>
    </message>
    <message>
        <source>times</source>
        <translation>गुणा</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>भाग</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>बराबर</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>प्रतिशत</translation>
    </message>
    <message>
        <source>change sign (±)</source>
        <translation>चिह्न बदलें (±)</translation>
    </message>
    <message>
        <source>00</source>
        <translation>00</translation>
    </message>
    <message>
        <source>C: delete the last character</source>
        <translation>C: अंतिम वर्ण हटाएँ</translation>
    </message>
    <message>
        <source>AC: clear the line, the tape, memory and GT</source>
        <translation>AC: पंक्ति, टेप, मेमोरी और GT साफ़ करें</translation>
    </message>
    <message>
        <source>the four “+” rate keys</source>
        <translation>चार “+” दर कुंजियाँ</translation>
    </message>
    <message>
        <source>the four “−” rate keys</source>
        <translation>चार “−” दर कुंजियाँ</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>M−</source>
        <translation>M−</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>memory clear</source>
        <translation>मेमोरी साफ़ करें</translation>
    </message>
    <message>
        <source>MU (mark-up)</source>
        <translation>MU (मार्क-अप)</translation>
    </message>
    <message>
        <source>+GST: type a rate, then Enter</source>
        <translation>+GST: दर टाइप करें, फिर Enter</translation>
    </message>
    <message>
        <source>−GST: type a rate, then Enter</source>
        <translation>−GST: दर टाइप करें, फिर Enter</translation>
    </message>
    <message>
        <source>GT</source>
        <translation>GT</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>copy the number on the input line</source>
        <translation>इनपुट पंक्ति की संख्या कॉपी करें</translation>
    </message>
    <message>
        <source>copy the whole tape</source>
        <translation>पूरा टेप कॉपी करें</translation>
    </message>
    <message>
        <source>paste a number</source>
        <translation>संख्या पेस्ट करें</translation>
    </message>
    <message>
        <source>keypad down for more of the tape, and back</source>
        <translation>अधिक टेप देखने के लिए कीपैड नीचे, और वापस</translation>
    </message>
    <message>
        <source>the tape a page back or on</source>
        <translation>टेप एक पृष्ठ पीछे या आगे</translation>
    </message>
    <message>
        <source>the tape&apos;s oldest line, its newest</source>
        <translation>टेप की सबसे पुरानी पंक्ति, सबसे नई पंक्ति</translation>
    </message>
    <message>
        <source>export the tape as CSV, as PDF</source>
        <translation>टेप CSV के रूप में, PDF के रूप में निर्यात करें</translation>
    </message>
    <message>
        <source>print the tape</source>
        <translation>टेप प्रिंट करें</translation>
    </message>
    <message>
        <source>Inter-state (IGST) on or off</source>
        <translation>अंतर-राज्यीय (IGST) चालू या बंद</translation>
    </message>
    <message>
        <source>next Decimals, next Rounding</source>
        <translation>दशमलव का अगला विकल्प, पूर्णांकन का अगला विकल्प</translation>
    </message>
    <message>
        <source>Carry full precision on or off</source>
        <translation>पूरे दशमलव आगे रखना चालू या बंद</translation>
    </message>
    <message>
        <source>Keep tape on or off</source>
        <translation>टेप रखना चालू या बंद</translation>
    </message>
    <message>
        <source>close the menu, alert, sheet or screen on top</source>
        <translation>ऊपर का मेनू, सूचना, शीट या स्क्रीन बंद करें</translation>
    </message>
    <message>
        <source>open the menu</source>
        <translation>मेनू खोलें</translation>
    </message>
    <message>
        <source>back from a screen</source>
        <translation>स्क्रीन से वापस</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>Velmora से बाहर निकलें</translation>
    </message>
    <message>
        <source>full screen on or off</source>
        <translation>पूर्ण स्क्रीन चालू या बंद</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>यह सूची</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>कीबोर्ड</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>फिर से करें</translation>
    </message>
    <message>
        <source>on the calculator: clear the number being typed</source>
        <translation>कैलकुलेटर पर: टाइप की जा रही संख्या मिटाएँ</translation>
    </message>
    <message>
        <source>clear the number being typed</source>
        <translation>टाइप की जा रही संख्या मिटाएँ</translation>
    </message>
    <message>
        <source>the tape&apos;s and input line&apos;s text larger, smaller</source>
        <translation>टेप और इनपुट पंक्ति का पाठ बड़ा, छोटा</translation>
    </message>
    <message>
        <source>the text back to its usual size</source>
        <translation>पाठ फिर से सामान्य आकार में</translation>
    </message>
</context>
<context>
    <name>KeypadModeSheet</name>
    <message>
        <source>Keypad Mode</source>
        <translation>कीपैड मोड</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>दायाँ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>बायाँ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
</context>
<context>
    <name>KeypadView</name>
    <message>
        <source>all clear</source>
        <translation>सब साफ़</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>साफ़</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>चिह्न बदलें</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>प्रतिशत</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>बराबर</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>जोड़</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>घटाव</translation>
    </message>
    <message>
        <source>times</source>
        <translation>गुणा</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>भाग</translation>
    </message>
    <message>
        <source>point</source>
        <translation>दशमलव बिंदु</translation>
    </message>
    <message>
        <source>double zero</source>
        <translation>दो शून्य</translation>
    </message>
    <message>
        <source>grand total</source>
        <translation>कुल योग</translation>
    </message>
    <message>
        <source>mark up</source>
        <translation>मार्क-अप</translation>
    </message>
    <message>
        <source>memory recall</source>
        <translation>मेमोरी वापस लाएँ</translation>
    </message>
    <message>
        <source>memory minus</source>
        <translation>मेमोरी से घटाएँ</translation>
    </message>
    <message>
        <source>memory plus</source>
        <translation>मेमोरी में जोड़ें</translation>
    </message>
    <message>
        <source>add GST</source>
        <translation>GST जोड़ें</translation>
    </message>
    <message>
        <source>remove GST</source>
        <translation>GST हटाएँ</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>मेनू</translation>
    </message>
    <message>
        <source>Drag keypad</source>
        <translation>कीपैड खिसकाएँ</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>कीबोर्ड शॉर्टकट</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>गेम</translation>
    </message>
    <message>
        <source>GST Tools</source>
        <translation>GST टूल्स</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत</translation>
    </message>
</context>
<context>
    <name>LeftmenuPanel</name>
    <message>
        <source>Menu</source>
        <translation>मेनू</translation>
    </message>
</context>
<context>
    <name>Lookup</name>
    <message>
        <source>No Internet Connection</source>
        <translation>इंटरनेट कनेक्शन नहीं है</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>कृपया अपना इंटरनेट कनेक्शन जाँचें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Invalid GSTIN</source>
        <translation>अमान्य GSTIN</translation>
    </message>
    <message>
        <source>Please enter a correct GSTIN.</source>
        <translation>कृपया सही GSTIN दर्ज करें।</translation>
    </message>
    <message>
        <source>Invalid GSTIN / UID</source>
        <translation>अमान्य GSTIN / UID</translation>
    </message>
    <message>
        <source>Lookup Failed</source>
        <translation>खोज विफल रही</translation>
    </message>
    <message>
        <source>Could not reach the GSTIN service. Please try again later.</source>
        <translation>GSTIN सेवा से संपर्क नहीं हो सका। कृपया बाद में फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>GSTIN Lookup Not Set Up</source>
        <translation>GSTIN खोज सेट नहीं है</translation>
    </message>
    <message>
        <source>This build of Velmora has no GSTIN lookup service configured.</source>
        <translation>Velmora के इस संस्करण में कोई GSTIN खोज सेवा कॉन्फ़िगर नहीं है।</translation>
    </message>
    <message>
        <source>Search on GST Portal</source>
        <translation>GST पोर्टल पर खोजें</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Legal Name of Business</source>
        <translation>व्यवसाय का विधिक नाम</translation>
    </message>
    <message>
        <source>Trade Name of Business</source>
        <translation>व्यवसाय का व्यापारिक नाम</translation>
    </message>
    <message>
        <source>Date of Registration</source>
        <translation>पंजीकरण की तारीख</translation>
    </message>
    <message>
        <source>State Jurisdiction</source>
        <translation>राज्य क्षेत्राधिकार</translation>
    </message>
    <message>
        <source>Centre Jurisdiction</source>
        <translation>केंद्रीय क्षेत्राधिकार</translation>
    </message>
    <message>
        <source>Constitution of Business</source>
        <translation>व्यवसाय का गठन</translation>
    </message>
    <message>
        <source>Taxpayer Type</source>
        <translation>करदाता का प्रकार</translation>
    </message>
    <message>
        <source>Nature of Business Activity</source>
        <translation>व्यावसायिक गतिविधि की प्रकृति</translation>
    </message>
    <message>
        <source>GSTIN Status</source>
        <translation>GSTIN की स्थिति</translation>
    </message>
    <message>
        <source>Jammu and Kashmir</source>
        <translation>जम्मू और कश्मीर</translation>
    </message>
    <message>
        <source>Himachal Pradesh</source>
        <translation>हिमाचल प्रदेश</translation>
    </message>
    <message>
        <source>Punjab</source>
        <translation>पंजाब</translation>
    </message>
    <message>
        <source>Chandigarh</source>
        <translation>चंडीगढ़</translation>
    </message>
    <message>
        <source>Uttarakhand</source>
        <translation>उत्तराखंड</translation>
    </message>
    <message>
        <source>Haryana</source>
        <translation>हरियाणा</translation>
    </message>
    <message>
        <source>Delhi</source>
        <translation>दिल्ली</translation>
    </message>
    <message>
        <source>Rajasthan</source>
        <translation>राजस्थान</translation>
    </message>
    <message>
        <source>Uttar Pradesh</source>
        <translation>उत्तर प्रदेश</translation>
    </message>
    <message>
        <source>Bihar</source>
        <translation>बिहार</translation>
    </message>
    <message>
        <source>Sikkim</source>
        <translation>सिक्किम</translation>
    </message>
    <message>
        <source>Arunachal Pradesh</source>
        <translation>अरुणाचल प्रदेश</translation>
    </message>
    <message>
        <source>Nagaland</source>
        <translation>नागालैंड</translation>
    </message>
    <message>
        <source>Manipur</source>
        <translation>मणिपुर</translation>
    </message>
    <message>
        <source>Mizoram</source>
        <translation>मिज़ोरम</translation>
    </message>
    <message>
        <source>Tripura</source>
        <translation>त्रिपुरा</translation>
    </message>
    <message>
        <source>Meghalaya</source>
        <translation>मेघालय</translation>
    </message>
    <message>
        <source>Assam</source>
        <translation>असम</translation>
    </message>
    <message>
        <source>West Bengal</source>
        <translation>पश्चिम बंगाल</translation>
    </message>
    <message>
        <source>Jharkhand</source>
        <translation>झारखंड</translation>
    </message>
    <message>
        <source>Odisha</source>
        <translation>ओडिशा</translation>
    </message>
    <message>
        <source>Chhattisgarh</source>
        <translation>छत्तीसगढ़</translation>
    </message>
    <message>
        <source>Madhya Pradesh</source>
        <translation>मध्य प्रदेश</translation>
    </message>
    <message>
        <source>Gujarat</source>
        <translation>गुजरात</translation>
    </message>
    <message>
        <source>Daman and Diu</source>
        <translation>दमन और दीव</translation>
    </message>
    <message>
        <source>Dadra and Nagar Haveli and Daman and Diu</source>
        <translation>दादरा और नगर हवेली और दमन और दीव</translation>
    </message>
    <message>
        <source>Maharashtra</source>
        <translation>महाराष्ट्र</translation>
    </message>
    <message>
        <source>Andhra Pradesh (Before Division)</source>
        <translation>आंध्र प्रदेश (विभाजन से पहले)</translation>
    </message>
    <message>
        <source>Karnataka</source>
        <translation>कर्नाटक</translation>
    </message>
    <message>
        <source>Goa</source>
        <translation>गोवा</translation>
    </message>
    <message>
        <source>Lakshadweep</source>
        <translation>लक्षद्वीप</translation>
    </message>
    <message>
        <source>Kerala</source>
        <translation>केरल</translation>
    </message>
    <message>
        <source>Tamil Nadu</source>
        <translation>तमिलनाडु</translation>
    </message>
    <message>
        <source>Puducherry</source>
        <translation>पुदुचेरी</translation>
    </message>
    <message>
        <source>Andaman and Nicobar Islands</source>
        <translation>अंडमान और निकोबार द्वीपसमूह</translation>
    </message>
    <message>
        <source>Telangana</source>
        <translation>तेलंगाना</translation>
    </message>
    <message>
        <source>Andhra Pradesh</source>
        <translation>आंध्र प्रदेश</translation>
    </message>
    <message>
        <source>Ladakh</source>
        <translation>लद्दाख</translation>
    </message>
    <message>
        <source>Other Territory</source>
        <translation>अन्य क्षेत्र</translation>
    </message>
    <message>
        <source>Individual</source>
        <translation>व्यक्ति</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>कंपनी</translation>
    </message>
    <message>
        <source>Firm</source>
        <translation>फर्म</translation>
    </message>
    <message>
        <source>HUF</source>
        <translation>HUF</translation>
    </message>
    <message>
        <source>Association of persons</source>
        <translation>व्यक्तियों का संघ</translation>
    </message>
    <message>
        <source>Trust</source>
        <translation>ट्रस्ट</translation>
    </message>
    <message>
        <source>Body of individuals</source>
        <translation>व्यक्तियों का निकाय</translation>
    </message>
    <message>
        <source>Local authority</source>
        <translation>स्थानीय प्राधिकरण</translation>
    </message>
    <message>
        <source>Artificial juridical person</source>
        <translation>कृत्रिम विधिक व्यक्ति</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>सरकार</translation>
    </message>
    <message>
        <source>Character %1 should be a digit</source>
        <translation>स्थान %1 पर अंक होना चाहिए</translation>
    </message>
    <message>
        <source>Character %1 should be a digit or a letter</source>
        <translation>स्थान %1 पर अंक या अक्षर होना चाहिए</translation>
    </message>
    <message>
        <source>Character %1 should be a letter</source>
        <translation>स्थान %1 पर अक्षर होना चाहिए</translation>
    </message>
    <message>
        <source>Character %1 should be 1–9 or a letter</source>
        <translation>स्थान %1 पर 1–9 या कोई अक्षर होना चाहिए</translation>
    </message>
    <message>
        <source>Character %1 should be a PAN holder kind (P, C, F, H, A, T, B, L, J or G)</source>
        <translation>स्थान %1 पर PAN धारक का प्रकार (P, C, F, H, A, T, B, L, J या G) होना चाहिए</translation>
    </message>
    <message>
        <source>Tax deductor</source>
        <translation>कर कटौतीकर्ता</translation>
    </message>
    <message>
        <source>Tax collector</source>
        <translation>कर संग्राहक</translation>
    </message>
    <message>
        <source>Special registration</source>
        <translation>विशेष पंजीकरण</translation>
    </message>
    <message>
        <source>A GSTIN has 15 characters, not %1</source>
        <translation>GSTIN में 15 वर्ण होते हैं, %1 नहीं</translation>
    </message>
    <message>
        <source>Only digits and capital letters belong in a GSTIN</source>
        <translation>GSTIN में केवल अंक और बड़े अक्षर होते हैं</translation>
    </message>
    <message>
        <source>GSTINs are written in capitals</source>
        <translation>GSTIN बड़े अक्षरों में लिखे जाते हैं</translation>
    </message>
    <message>
        <source>Unknown state code %1</source>
        <translation>अज्ञात राज्य कोड %1</translation>
    </message>
    <message>
        <source>Check character should be %1 — a typing mistake?</source>
        <translation>जाँच वर्ण %1 होना चाहिए — टाइप करने में गलती?</translation>
    </message>
    <message>
        <source>UIN or non-resident</source>
        <translation>UIN या अनिवासी</translation>
    </message>
</context>
<context>
    <name>MoreAppCell</name>
    <message>
        <source>More apps from us</source>
        <translation>हमारे दूसरे ऐप</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>और ऐप</translation>
    </message>
    <message>
        <source>See All Apps</source>
        <translation>सभी ऐप देखें</translation>
    </message>
</context>
<context>
    <name>MyGSTScreen</name>
    <message>
        <source>My GSTIN</source>
        <translation>मेरा GSTIN</translation>
    </message>
    <message>
        <source>Add GSTIN</source>
        <translation>GSTIN जोड़ें</translation>
    </message>
    <message>
        <source>Show QR Code</source>
        <translation>QR कोड दिखाएँ</translation>
    </message>
    <message>
        <source>Update GSTIN</source>
        <translation>GSTIN अपडेट करें</translation>
    </message>
</context>
<context>
    <name>NavBar</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Delete &amp; AC</source>
        <translation>हटाएँ और AC</translation>
    </message>
    <message>
        <source>Single tap to delete an entry &amp; long press to clear all calculation.</source>
        <translation>एक प्रविष्टि हटाने के लिए एक बार टैप करें और पूरी गणना साफ़ करने के लिए देर तक दबाएँ।</translation>
    </message>
    <message>
        <source>Share Calculation</source>
        <translation>गणना शेयर करें</translation>
    </message>
    <message>
        <source>Double click on calculation area to copy or share to the world.</source>
        <translation>कॉपी करने या सबके साथ शेयर करने के लिए गणना वाले हिस्से पर डबल क्लिक करें।</translation>
    </message>
    <message>
        <source>MR &amp; MC</source>
        <translation>MR और MC</translation>
    </message>
    <message>
        <source>Single tap to recall memory(MR) &amp; long press to clear memory(MC).</source>
        <translation>मेमोरी वापस लाने (MR) के लिए एक बार टैप करें और मेमोरी साफ़ करने (MC) के लिए देर तक दबाएँ।</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>पूर्ववत</translation>
    </message>
    <message>
        <source>Use it simply to UNDO your wrong or unwanted calculations.</source>
        <translation>अपनी गलत या अनचाही गणनाएँ पूर्ववत करने के लिए इसका उपयोग करें।</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>&quot;Velmora&quot; needs to be updated</source>
        <translation>&quot;Velmora&quot; को अपडेट करना ज़रूरी है</translation>
    </message>
    <message>
        <source>To continue with the app, please update to latest app; we have resolved some critical issues.</source>
        <translation>ऐप का उपयोग जारी रखने के लिए कृपया नवीनतम ऐप में अपडेट करें; हमने कुछ गंभीर समस्याएँ ठीक की हैं।</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>अपडेट करें</translation>
    </message>
    <message>
        <source>Calculate GST With regular
business calculations.</source>
        <translation>रोज़ की व्यावसायिक गणनाओं के
साथ GST की गणना करें।</translation>
    </message>
    <message>
        <source>Get GST details for your business
&amp; your competitor&apos;s.</source>
        <translation>अपने व्यवसाय और अपने प्रतिस्पर्धी
के GST विवरण पाएँ।</translation>
    </message>
    <message>
        <source>Toolkit with 20+ GST &amp; E-way
bill tools to save time.</source>
        <translation>समय बचाने के लिए 20+ GST और ई-वे
बिल टूल्स का टूलकिट।</translation>
    </message>
    <message>
        <source>Get a record of GST filing
history in one-click.</source>
        <translation>एक क्लिक में GST रिटर्न
फाइलिंग का इतिहास पाएँ।</translation>
    </message>
    <message>
        <source>Your feedback helps us to grow
our product better</source>
        <translation>आपकी प्रतिक्रिया हमें अपने उत्पाद को
बेहतर बनाने में मदद करती है</translation>
    </message>
</context>
<context>
    <name>PageFailure</name>
    <message>
        <source>This page could not be opened.</source>
        <translation>यह पृष्ठ खोला नहीं जा सका।</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>फिर से प्रयास करें</translation>
    </message>
</context>
<context>
    <name>PageViewScreen</name>
    <message>
        <source>Details</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Filings</source>
        <translation>रिटर्न फाइलिंग</translation>
    </message>
    <message>
        <source>No filings found.</source>
        <translation>कोई रिटर्न फाइलिंग नहीं मिली।</translation>
    </message>
    <message>
        <source>Could not load filings</source>
        <translation>रिटर्न फाइलिंग लोड नहीं हो सकी</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>फिर से प्रयास करें</translation>
    </message>
</context>
<context>
    <name>PlatformLayer</name>
    <message>
        <source>Save picture</source>
        <translation>चित्र सहेजें</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Print the tape</source>
        <translation>टेप प्रिंट करें</translation>
    </message>
</context>
<context>
    <name>RateCard</name>
    <message>
        <source>Enjoying Velmora? Would you rate it on the store?</source>
        <translation>Velmora पसंद आ रहा है? क्या आप स्टोर पर इसे रेटिंग देंगे?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
</context>
<context>
    <name>RateField</name>
    <message>
        <source>Add GST rate %1</source>
        <translation>GST जोड़ने की दर %1</translation>
    </message>
    <message>
        <source>Remove GST rate %1</source>
        <translation>GST हटाने की दर %1</translation>
    </message>
</context>
<context>
    <name>SaveFileSheet</name>
    <message>
        <source>Type a file name, without “/”</source>
        <translation>फ़ाइल का नाम लिखें, “/” के बिना</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>फ़ाइल का नाम</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>%1 में</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>फ़ोल्डर…</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>“%1” पहले से मौजूद है। इसे बदलें?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>फ़ोल्डर चुनें</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Right</source>
        <translation>दायाँ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>बायाँ</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>2025 slabs</source>
        <translation>2025 की दरें</translation>
    </message>
    <message>
        <source>GST OPTION</source>
        <translation>GST विकल्प</translation>
    </message>
    <message>
        <source>GST Search</source>
        <translation>GST खोज</translation>
    </message>
    <message>
        <source>GST Tools</source>
        <translation>GST टूल्स</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Calculator Theme</source>
        <translation>कैलकुलेटर थीम</translation>
    </message>
    <message>
        <source>Change GST %</source>
        <translation>GST % बदलें</translation>
    </message>
    <message>
        <source>Keypad Mode</source>
        <translation>कीपैड मोड</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>डार्क मोड</translation>
    </message>
    <message>
        <source>Keypad sound</source>
        <translation>कीपैड ध्वनि</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>हिन्दी</source>
        <translation>हिन्दी</translation>
    </message>
    <message>
        <source>DESK</source>
        <translation>कैलकुलेटर के विकल्प</translation>
    </message>
    <message>
        <source>Inter-state (IGST)</source>
        <translation>अंतर-राज्यीय (IGST)</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>दशमलव</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>जितने ज़रूरी</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>पूर्णांकन</translation>
    </message>
    <message>
        <source>Half-even</source>
        <translation>सम अंक की ओर</translation>
    </message>
    <message>
        <source>Half-up (5/4)</source>
        <translation>5 या अधिक हो तो ऊपर</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>काट</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>हमेशा ऊपर</translation>
    </message>
    <message>
        <source>Carry full precision</source>
        <translation>पूरे दशमलव आगे रखें</translation>
    </message>
    <message>
        <source>Keep tape</source>
        <translation>टेप रखें</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>अन्य</translation>
    </message>
    <message>
        <source>Rate Us</source>
        <translation>हमें रेटिंग दें</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेयर करें</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>और ऐप</translation>
    </message>
    <message>
        <source>LEGAL</source>
        <translation>कानूनी</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>गोपनीयता नीति</translation>
    </message>
    <message>
        <source>Terms Of Use</source>
        <translation>उपयोग की शर्तें</translation>
    </message>
    <message>
        <source>MADE WITH ❤️ IN INDIA 🇮🇳</source>
        <translation>भारत में ❤️ से बना 🇮🇳</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>नीला</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>हरा-नीला</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>नारंगी</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>बैंगनी</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>Sky blue</source>
        <translation>आसमानी</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>पीला</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>गुलाबी</translation>
    </message>
    <message>
        <source>2 fixed</source>
        <translation>हमेशा 2</translation>
    </message>
</context>
<context>
    <name>SideCell</name>
    <message>
        <source>Game</source>
        <translation>गेम</translation>
    </message>
    <message>
        <source>Play a quick game</source>
        <translation>एक छोटा सा गेम खेलें</translation>
    </message>
</context>
<context>
    <name>StarRatingView</name>
    <message>
        <source>Rating</source>
        <translation>रेटिंग</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 stars</source>
        <translation>
            <numerusform>%2 में से %1 सितारा</numerusform>
            <numerusform>%2 में से %1 सितारे</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TapeExportDialog</name>
    <message>
        <source>Export the tape as PDF</source>
        <translation>टेप को PDF के रूप में निर्यात करें</translation>
    </message>
    <message>
        <source>Export the tape as CSV</source>
        <translation>टेप को CSV के रूप में निर्यात करें</translation>
    </message>
</context>
<context>
    <name>TapeView</name>
    <message>
        <source>Calculation tape</source>
        <translation>गणना टेप</translation>
    </message>
</context>
<context>
    <name>ThemeSheet</name>
    <message>
        <source>Calculator Theme</source>
        <translation>कैलकुलेटर थीम</translation>
    </message>
    <message>
        <source>Theme colours</source>
        <translation>थीम के रंग</translation>
    </message>
    <message>
        <source>Theme colour %1</source>
        <translation>थीम रंग %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Search Taxpayer</source>
        <translation>करदाता खोजें</translation>
    </message>
    <message>
        <source>The site&apos;s address could not be found. Please check the address and your internet connection.</source>
        <translation>साइट का पता नहीं मिल सका। कृपया पता और अपना इंटरनेट कनेक्शन जाँचें।</translation>
    </message>
    <message>
        <source>Could not connect to the site. Please try again later.</source>
        <translation>साइट से जुड़ा नहीं जा सका। कृपया बाद में फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>A secure connection to the site could not be made, so the page was not opened.</source>
        <translation>साइट से सुरक्षित कनेक्शन नहीं बन सका, इसलिए पृष्ठ नहीं खोला गया।</translation>
    </message>
    <message>
        <source>The site redirected too many times, so the page was not opened.</source>
        <translation>साइट ने बहुत बार दूसरी जगह भेजा, इसलिए पृष्ठ नहीं खोला गया।</translation>
    </message>
    <message>
        <source>The site sent an empty response. Please try again later.</source>
        <translation>साइट ने खाली उत्तर भेजा। कृपया बाद में फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>This address cannot be opened.</source>
        <translation>यह पता खोला नहीं जा सकता।</translation>
    </message>
    <message>
        <source>The site&apos;s answer could not be read. Please try again later.</source>
        <translation>साइट का उत्तर पढ़ा नहीं जा सका। कृपया बाद में फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>The page could not be loaded. Please check your internet connection and try again.</source>
        <translation>पृष्ठ लोड नहीं हो सका। कृपया अपना इंटरनेट कनेक्शन जाँचें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>The page took too long to load.</source>
        <translation>पृष्ठ लोड होने में बहुत अधिक समय लगा।</translation>
    </message>
    <message>
        <source>The site&apos;s security certificate could not be verified, so the page was not opened.</source>
        <translation>साइट के सुरक्षा प्रमाणपत्र का सत्यापन नहीं हो सका, इसलिए पृष्ठ नहीं खोला गया।</translation>
    </message>
    <message>
        <source>Web pages cannot be shown: part of Velmora is missing. Please reinstall Velmora.</source>
        <translation>वेब पृष्ठ नहीं दिखाए जा सकते: Velmora का एक हिस्सा मौजूद नहीं है। कृपया Velmora फिर से इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>Track Application Status</source>
        <translation>आवेदन की स्थिति ट्रैक करें</translation>
    </message>
    <message>
        <source>GST Rates</source>
        <translation>GST दरें</translation>
    </message>
    <message>
        <source>Locate GST Practitioner</source>
        <translation>GST प्रैक्टिशनर खोजें</translation>
    </message>
    <message>
        <source>Create Challan</source>
        <translation>चालान बनाएँ</translation>
    </message>
    <message>
        <source>New Registration</source>
        <translation>नया पंजीकरण</translation>
    </message>
    <message>
        <source>Track Payment Status</source>
        <translation>भुगतान की स्थिति ट्रैक करें</translation>
    </message>
    <message>
        <source>Search Composition Taxpayer</source>
        <translation>कंपोज़िशन करदाता खोजें</translation>
    </message>
    <message>
        <source>Holiday List</source>
        <translation>अवकाश सूची</translation>
    </message>
    <message>
        <source>Grievance or Complaint</source>
        <translation>शिकायत या परिवाद</translation>
    </message>
    <message>
        <source>GST Awareness Campaign</source>
        <translation>GST जागरूकता अभियान</translation>
    </message>
    <message>
        <source>GST Support</source>
        <translation>GST सहायता</translation>
    </message>
    <message>
        <source>E-Way Login</source>
        <translation>ई-वे लॉगिन</translation>
    </message>
    <message>
        <source>E-Way Registration</source>
        <translation>ई-वे पंजीकरण</translation>
    </message>
    <message>
        <source>E-Way Bill Print</source>
        <translation>ई-वे बिल प्रिंट</translation>
    </message>
    <message>
        <source>Taxpayer Search</source>
        <translation>करदाता खोज</translation>
    </message>
    <message>
        <source>Transporters Search</source>
        <translation>ट्रांसपोर्टर खोज</translation>
    </message>
    <message>
        <source>Product Search</source>
        <translation>उत्पाद खोज</translation>
    </message>
    <message>
        <source>Laws</source>
        <translation>कानून</translation>
    </message>
    <message>
        <source>Enrollment For Transporters</source>
        <translation>ट्रांसपोर्टरों के लिए नामांकन</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>उपयोगकर्ता पुस्तिका</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>अक्सर पूछे जाने वाले प्रश्न</translation>
    </message>
    <message>
        <source>My GST</source>
        <translation>मेरा GST</translation>
    </message>
    <message>
        <source>My GST Number</source>
        <translation>मेरा GST नंबर</translation>
    </message>
    <message>
        <source>GST Search</source>
        <translation>GST खोज</translation>
    </message>
    <message>
        <source>GST &amp; More</source>
        <translation>GST और अधिक</translation>
    </message>
    <message>
        <source>E-Way Bill</source>
        <translation>ई-वे बिल</translation>
    </message>
    <message>
        <source>GST Invoice</source>
        <translation>GST बीजक</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>और ऐप</translation>
    </message>
    <message>
        <source>Rate Us</source>
        <translation>हमें रेटिंग दें</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>नियम</translation>
    </message>
    <message>
        <source>Forms</source>
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>अधिसूचना</translation>
    </message>
    <message>
        <source>Circulars</source>
        <translation>परिपत्र</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>ToolsListScreen</name>
    <message>
        <source>GST Tools</source>
        <translation>GST टूल्स</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Select Form</source>
        <translation>फ़ॉर्म चुनें</translation>
    </message>
</context>
<context>
    <name>WebViewScreen</name>
    <message>
        <source>Share the page&apos;s address</source>
        <translation>पृष्ठ का पता शेयर करें</translation>
    </message>
</context>
<context>
    <name>velmora::AppShell</name>
    <message>
        <source>The tape could not be saved</source>
        <translation>टेप सहेजा नहीं जा सका</translation>
    </message>
    <message>
        <source>The latest calculations are not kept (%1). Quit anyway and lose them, or keep the window open and try again?</source>
        <translation>नवीनतम गणनाएँ सहेजी नहीं गई हैं (%1)। फिर भी बाहर निकलकर उन्हें खो दें, या विंडो खुली रखकर फिर से प्रयास करें?</translation>
    </message>
    <message>
        <source>Keep the window open</source>
        <translation>विंडो खुली रखें</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>फिर भी बाहर निकलें</translation>
    </message>
</context>
<context>
    <name>velmora::CalculatorVC</name>
    <message>
        <source>The tape could not be saved: %1</source>
        <translation>टेप सहेजा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Inter-state (IGST): %1</source>
        <translation>अंतर-राज्यीय (IGST): %1</translation>
    </message>
    <message>
        <source>Decimals: %1</source>
        <translation>दशमलव: %1</translation>
    </message>
    <message>
        <source>Rounding: %1</source>
        <translation>पूर्णांकन: %1</translation>
    </message>
    <message>
        <source>Carry full precision: %1</source>
        <translation>पूरे दशमलव आगे रखें: %1</translation>
    </message>
    <message>
        <source>Keep tape: %1</source>
        <translation>टेप रखें: %1</translation>
    </message>
    <message>
        <source>Only a number can be pasted</source>
        <translation>केवल संख्या ही पेस्ट की जा सकती है</translation>
    </message>
    <message>
        <source>15 digits at most</source>
        <translation>अधिकतम 15 अंक</translation>
    </message>
    <message>
        <source>Too many digits to paste</source>
        <translation>पेस्ट करने के लिए बहुत अधिक अंक</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Click to undo your calculations.</source>
        <translation>अपनी गणनाएँ पूर्ववत करने के लिए क्लिक करें।</translation>
    </message>
    <message>
        <source>GST Tools</source>
        <translation>GST टूल्स</translation>
    </message>
    <message>
        <source>Explore handy and useful GST Tools.</source>
        <translation>काम के और उपयोगी GST टूल्स देखें।</translation>
    </message>
    <message>
        <source>Drag Keypad</source>
        <translation>कीपैड खिसकाएँ</translation>
    </message>
    <message>
        <source>Drag your keypad with simply swipe up &amp; down.</source>
        <translation>ऊपर और नीचे स्वाइप करके अपना कीपैड खिसकाएँ।</translation>
    </message>
    <message>
        <source>Share Calculations</source>
        <translation>गणनाएँ शेयर करें</translation>
    </message>
    <message>
        <source>Double click on calculation to share.</source>
        <translation>शेयर करने के लिए गणना पर डबल क्लिक करें।</translation>
    </message>
    <message>
        <source>Text size: %1 %</source>
        <translation>पाठ का आकार: %1 %</translation>
    </message>
    <message>
        <source>Your kept tape could not be read; it was set aside as %1</source>
        <translation>आपका रखा हुआ टेप पढ़ा नहीं जा सका; उसे %1 नाम से अलग रख दिया गया है</translation>
    </message>
</context>
<context>
    <name>velmora::ChangeGSTVC</name>
    <message>
        <source>Please fill in all fields.</source>
        <translation>कृपया सभी खाने भरें।</translation>
    </message>
</context>
<context>
    <name>velmora::DeskSettings</name>
    <message>
        <source>Float</source>
        <translation>जितने ज़रूरी</translation>
    </message>
    <message>
        <source>Half-even</source>
        <translation>सम अंक की ओर</translation>
    </message>
    <message>
        <source>Half-up (5/4)</source>
        <translation>5 या अधिक हो तो ऊपर</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>काट</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>हमेशा ऊपर</translation>
    </message>
    <message>
        <source>2 fixed</source>
        <translation>हमेशा 2</translation>
    </message>
</context>
<context>
    <name>velmora::FeedbackVC</name>
    <message>
        <source>No Feedback?</source>
        <translation>कोई प्रतिक्रिया नहीं?</translation>
    </message>
    <message>
        <source>Your feedback is much appreciated and will help us improve our app. Please describe your feedback.</source>
        <translation>आपकी प्रतिक्रिया के लिए हम आभारी हैं; इससे हमें अपना ऐप बेहतर बनाने में मदद मिलेगी। कृपया अपनी प्रतिक्रिया लिखें।</translation>
    </message>
</context>
<context>
    <name>velmora::GSTverfyVC</name>
    <message>
        <source>Remove List?</source>
        <translation>सूची हटाएँ?</translation>
    </message>
    <message>
        <source>You can&apos;t restore list after delete.</source>
        <translation>हटाने के बाद आप सूची वापस नहीं ला सकते।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
</context>
<context>
    <name>velmora::LeftmenuVC</name>
    <message>
        <source>Hey! I recommend you to download the best GST &amp; VAT Calculator App. I loved it’s Dark Mode!

 Download Now:!</source>
        <translation>नमस्ते! मेरी सलाह है कि आप सबसे अच्छा GST और VAT कैलकुलेटर ऐप डाउनलोड करें। मुझे इसका डार्क मोड बहुत पसंद आया!

अभी डाउनलोड करें:</translation>
    </message>
</context>
<context>
    <name>velmora::PageViewVC</name>
    <message>
        <source>Please check your internet connection and try again.</source>
        <translation>कृपया अपना इंटरनेट कनेक्शन जाँचें और फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>This build of Velmora has no filing service configured.</source>
        <translation>Velmora के इस संस्करण में कोई रिटर्न फाइलिंग सेवा कॉन्फ़िगर नहीं है।</translation>
    </message>
    <message>
        <source>Could not reach the filing service. Please try again later.</source>
        <translation>रिटर्न फाइलिंग सेवा से संपर्क नहीं हो सका। कृपया बाद में फिर से प्रयास करें।</translation>
    </message>
</context>
<context>
    <name>velmora::QtPlatformUi</name>
    <message>
        <source>Nothing to copy</source>
        <translation>कॉपी करने के लिए कुछ नहीं है</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>क्लिपबोर्ड पर कॉपी किया गया</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 में सहेजा गया</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 सहेजा नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>Picture copied to clipboard</source>
        <translation>चित्र क्लिपबोर्ड पर कॉपी किया गया</translation>
    </message>
</context>
<context>
    <name>velmora::TapeOutput</name>
    <message>
        <source>The tape is empty: nothing to export</source>
        <translation>टेप खाली है: निर्यात करने के लिए कुछ नहीं</translation>
    </message>
    <message>
        <source>Tape saved as %1</source>
        <translation>टेप %1 के रूप में सहेजा गया</translation>
    </message>
    <message>
        <source>The tape is empty: nothing to print</source>
        <translation>टेप खाली है: प्रिंट करने के लिए कुछ नहीं</translation>
    </message>
    <message>
        <source>Printing is not available here</source>
        <translation>यहाँ प्रिंट करना उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>Tape sent to %1</source>
        <translation>टेप %1 को भेजा गया</translation>
    </message>
    <message>
        <source>Could not print the tape</source>
        <translation>टेप प्रिंट नहीं हो सका</translation>
    </message>
    <message>
        <source>its pages could not be drawn</source>
        <translation>उसके पन्ने नहीं बनाए जा सके</translation>
    </message>
    <message>
        <source>The tape could not be saved: %1</source>
        <translation>टेप सहेजा नहीं जा सका: %1</translation>
    </message>
</context>
<context>
    <name>velmora::WebPageVC</name>
    <message>
        <source>Velmora shows web pages and PDF documents only; “%1” was not downloaded.</source>
        <translation>Velmora केवल वेब पृष्ठ और PDF दस्तावेज़ दिखाता है; “%1” डाउनलोड नहीं किया गया।</translation>
    </message>
</context>
</TS>
